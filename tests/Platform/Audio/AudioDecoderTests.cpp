/*
 * Encodes generated stereo sounds, decodes them again and compares length and samples. The
 * parameterized test takes each listed encoding through a full read and then seeks, with the
 * decoder's own full read as the reference, so that lossy formats can be compared too. The others
 * cover trimming by a tag or a packet table, cut data, and bytes after the audio.
 */
#include "Platform/AudioFile/AudioDecoder.h"

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/Files.h"
#include "support/audio/TestSound.h"
#include "support/core/TestFiles.h"

#include <QDataStream>

namespace ravo {
namespace {

// The second resize drops what read() left unfilled, so a result shorter than asked for, or empty,
// shows where the sound ends.
std::vector<float> readFrames(AudioDecoder& decoder, std::size_t frames) {
    std::vector<float> samples(decoder.format().samplesIn(frames));
    samples.resize(decoder.format().samplesIn(decoder.read(samples)));
    return samples;
}

// How much of the source must come back: the same samples, only the same number of frames, or
// neither, where the decoder is held against its own output alone.
enum class Fidelity { lossless, exactLength, padded };

struct Encoding {
    const char* name;
    const char* extension;
    QStringList options;
    Fidelity fidelity;
};

class EveryFormat : public testing::TestWithParam<Encoding> {};

// Noise substitution makes an AAC decoder's output depend on where it began.
INSTANTIATE_TEST_SUITE_P(AudioDecoder, EveryFormat,
    testing::Values(Encoding{"Flac", "flac", {}, Fidelity::lossless},
        Encoding{"FlacWithoutLength", "flac", {"-seekable", "0"}, Fidelity::lossless},
        Encoding{"Wave", "wav", {}, Fidelity::lossless}, Encoding{"Aiff", "aiff", {}, Fidelity::lossless},
        Encoding{"Caf", "caf", {}, Fidelity::lossless}, Encoding{"Alac", "m4a", {"-c:a", "alac"}, Fidelity::lossless},
        Encoding{"Mp3", "mp3", {"-b:a", "32k"}, Fidelity::exactLength},
        Encoding{"Mp3Variable", "mp3", {"-q:a", "5"}, Fidelity::exactLength},
        Encoding{"M4a", "m4a", {"-aac_pns", "0"}, Fidelity::exactLength},
        Encoding{"Mp3WithoutHeader", "mp3", {"-q:a", "5", "-write_xing", "0"}, Fidelity::padded},
        Encoding{"Aac", "aac", {"-aac_pns", "0"}, Fidelity::padded},
        Encoding{"Adpcm", "wav", {"-c:a", "adpcm_ima_wav"}, Fidelity::padded}),
    [](const auto& info) { return info.param.name; });

TEST_P(EveryFormat, DeliversItsStatedLengthAndSeeksToTheFrame) {
    const TemporaryFolder folder;
    const TestSound sound = TestSound::noise(130'021);
    AudioDecoder decoder(sound.write((folder / "sound.").appending(GetParam().extension), GetParam().options));

    // More than the 130,021 frames of the source, which leaves room for padding.
    const TestSound whole{.samples = readFrames(decoder, 200'000)};
    EXPECT_EQ(decoder.frameCount(), whole.frameCount());
    if (GetParam().fidelity != Fidelity::padded) {
        EXPECT_EQ(whole.frameCount(), sound.frameCount());
    }
    if (GetParam().fidelity == Fidelity::lossless) {
        EXPECT_TRUE(playsExactly(whole.samples, sound.samples));
    }

    // The jumps go forwards and backwards. From 130,016 an unpadded sound has only 5 frames left,
    // so the read comes back short.
    for (const std::size_t frame : {100'001, 1, 0, 40'960, 33'000, 130'016, 500}) {
        decoder.seek(static_cast<std::int64_t>(frame));
        EXPECT_TRUE(playsExactly(readFrames(decoder, 3000), whole.slice(frame, frame + 3000).samples)) << frame;
    }
    decoder.seek(1'000'000);
    EXPECT_TRUE(readFrames(decoder, 10).empty());
}

TEST(AudioDecoder, TrustsAGaplessTagOnlyIfItFitsTheFile) {
    const TemporaryFolder folder;
    const auto lengthWithTag = [&](const QString& hexLength) {
        const QString tag = "iTunSMPB= 00000000 00000400 00000000 " + hexLength;
        const QStringList options = {"-movflags", "use_metadata_tags", "-metadata", tag};
        AudioDecoder decoder(TestSound::noise(0x5000).write(folder / "tagged.m4a", options));
        return readFrames(decoder, 0x9000).size() / 2;
    };
    // 0x5000 is 20,480 frames. A tagged length 256 frames shorter is believed; 4,096, a fifth of
    // the sound, is not, and the full length is delivered.
    EXPECT_EQ(lengthWithTag("0000000000004F00"), 0x4F00);
    EXPECT_EQ(lengthWithTag("0000000000001000"), 0x5000);
}

/// FFmpeg cannot write AAC into CAF, so this moves the frames of a raw stereo stream at 44.1 kHz there.
QByteArray cafOfRawAac(const QByteArray& raw, qint32 primingFrames, qint64 validFrames) {
    constexpr int frameHeaderSize = 7;
    QByteArray packets;
    QByteArray sizes;
    for (ByteReader frames(raw); !frames.atEnd();) {
        // The 7 header bytes make one 56-bit number. The 13-bit frame length has 13 more bits
        // below it, hence the shift, and it counts the header, which is left out of the CAF
        // packets.
        const auto size = (frames.bigEndian(frameHeaderSize) >> 13 & 0x1FFF) - frameHeaderSize;
        packets += frames.bytes(size);
        // Sizes take 7 bits per byte, with the top bit set when another follows: 300 becomes 82
        // 2C. Two bytes for every size, even a small one, let packetCount be half the length of
        // sizes.
        sizes.append(static_cast<char>(0x80 | size >> 7)).append(static_cast<char>(size & 0x7F));
    }
    // QDataStream writes big-endian by default, as CAF wants. The argument types set the widths: a
    // plain int takes 4 bytes, a qint64 or a double 8.
    const auto fields = [](auto... values) {
        QByteArray bytes;
        QDataStream stream(&bytes, QDataStream::WriteOnly);
        (stream << ... << values);
        return bytes;
    };
    const auto chunk = [&](const char* type, const QByteArray& body) -> QByteArray {
        return type + fields(qint64{body.size()}) + body;
    };
    const qint64 packetCount = sizes.size() / 2;
    // The packets hold priming, valid and remaining frames together: with 60 packets, 61,440 -
    // 2,112 - 57,889 leaves 1,439.
    const auto remainderFrames = static_cast<qint32>(packetCount * 1024 - primingFrames - validFrames);
    return "caff" + fields(0x10000) + chunk("desc", fields(44100.0) + "aac " + fields(0, 0, 1024, 2, 0))
        + chunk("kuki",
            QByteArray::fromHex(
                "0380808022 000000 0480808014 4015 0000000000000000000000 0580808002 1210 0680808001 02"))
        + chunk("data", fields(0) + packets)
        + chunk("pakt", fields(packetCount, validFrames, primingFrames, remainderFrames) + sizes);
}

TEST(AudioDecoder, TrimsAacInCafByItsPacketTable) {
    const TemporaryFolder folder;
    const FilePath raw = TestSound::noise(60'001).write(folder / "raw.aac", {"-aac_pns", "0"});
    AudioDecoder untrimmed(raw);
    // The reference is the raw stream's own decoding without its first 2,112 frames, which is what
    // the packet table below asks for.
    const TestSound sound = TestSound{.samples = readFrames(untrimmed, 70'000)}.slice(2112, 60'001);

    AudioDecoder decoder(folder.write("sound.caf", cafOfRawAac(readFile(raw), 2112, 60'001 - 2112)));
    EXPECT_EQ(decoder.frameCount(), sound.frameCount());
    EXPECT_TRUE(playsExactly(readFrames(decoder, 70'000), sound.samples));
    for (const std::size_t frame : {50'001, 0, 700}) {
        decoder.seek(static_cast<std::int64_t>(frame));
        EXPECT_TRUE(playsExactly(readFrames(decoder, 70'000), sound.slice(frame).samples)) << frame;
    }
}

TEST(AudioDecoder, DeliversWhatPrecedesDamageAndThenThrows) {
    const TemporaryFolder folder;
    const TestSound sound = TestSound::noise(60'000);
    const QByteArray flac = readFile(sound.write(folder / "whole.flac"));

    AudioDecoder decoder(folder.write("cut.flac", flac.first(flac.size() / 2)));
    // The damage must not cost the good part: the first read returns what could be decoded, over
    // 20,000 frames, and only the next one throws.
    const std::vector<float> start = readFrames(decoder, 60'000);
    EXPECT_GT(start.size(), 40'000);
    EXPECT_TRUE(playsExactly(start, std::span(sound.samples).first(start.size())));
    EXPECT_THROW(readFrames(decoder, 1), AudioFileError);
}

TEST(AudioDecoder, TakesATagBehindTheAudioForNoDamage) {
    const TemporaryFolder folder;
    for (const char* name : {"sound.flac", "sound.mp3"}) {
        const QByteArray file = readFile(TestSound::noise(20'000).write(folder / name));
        // 128 bytes beginning with TAG are the form of an ID3v1 tag. The end must then read as
        // empty, not throw as it does for cut data.
        AudioDecoder decoder(folder.write(name, file + "TAG" + QByteArray(125, 'x')));
        EXPECT_EQ(readFrames(decoder, 30'000).size(), 40'000) << name;
        EXPECT_TRUE(readFrames(decoder, 1).empty()) << name;
    }
}

} // namespace
} // namespace ravo
