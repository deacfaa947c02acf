// Loudness analysis and playback of a five-minute FLAC file at 96 kHz and 24 bits.

#include "Platform/Audio/OutputDevices.h"
#include "Platform/Audio/PipeWireSink.h"
#include "Platform/Audio/SignalLevels.h"
#include "Platform/Base/Bundle.h"
#include "Platform/Base/Text.h"
#include "Platform/Base/UserFolders.h"
#include "RavoMusicCore/Engine/MusicPlaybackEngine.h"
#include "RavoMusicCore/Engine/ReplayGainAnalyzer.h"
#include "support/Figures.h"

#include <QCoreApplication>
#include <QProcess>

using namespace ravo;

namespace {

// The -1 waits without a time limit, where Qt would give up after 30 seconds by default. The wait
// also fails when the program cannot be started, so a missing ffmpeg throws here too.
void runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        throw Error(program + " failed.");
}

FilePath makeNoise(int seconds) {
    const FilePath file = homeDirectory() / formatText("{}.flac", seconds);
    // Seeds 1 and 2 give the two channels different noise, and amerge joins them into one stereo
    // stream. The length also names the file, so the 300 and the 10 second noise lie side by side
    // as 300.flac and 10.flac.
    const QString source =
        formatText("anoisesrc=r=96000:d={0}:c=pink:s=1[a];anoisesrc=r=96000:d={0}:c=pink:s=2[b];[a][b]amerge", seconds);
    // ffmpeg's FLAC encoder stores 24 bits when it is given s32 samples.
    runProgram("ffmpeg", {"-filter_complex", source, "-sample_fmt", "s32", file.text()});
    return file;
}

/// The real sink, watched for the first sound and for blocks that the decoder had not delivered in time.
class WatchedSink final : public AudioSink, private AudioSource {
public:
    void prepare() override { m_sink.prepare(); }
    void open(const AudioFormat& format, AudioSource& source) override {
        // Set before the sink opens: the sink is given this object as its source, and both render
        // and hasBuffered go through the pointer, which is null until then.
        m_source = &source;
        m_sink.open(format, *this);
    }
    void setRunning(bool isRunning) override { m_sink.setRunning(isRunning); }
    void close() override { m_sink.close(); }

    // In seconds on the monotonic clock. Zero means that no sound has been heard yet, so writing
    // zero makes render record the next one.
    std::atomic<double> firstSoundAt = 0;
    std::atomic<int> starvedBlocks = 0;

private:
    void render(std::span<float> samples, std::int64_t latencyFrames) noexcept override {
        // Asked before the samples are taken, since rendering uses up what was buffered. The
        // samples are interleaved stereo, so 1024 floats are 512 frames.
        const bool hasEnough = m_source->hasBuffered(samples.size() / 2);
        m_source->render(samples, latencyFrames);
        // Blocks that come up short before the first sound are not counted, because the decoder is
        // still starting then.
        if (firstSoundAt > 0 && !hasEnough)
            ++starvedBlocks;
        else if (firstSoundAt == 0 && measureLevels(samples).peak > 0)
            firstSoundAt = Clock::system().monotonic().count();
    }
    bool hasBuffered(std::size_t frames) noexcept override { return m_source->hasBuffered(frames); }

    AudioSource* m_source = nullptr;
    PipeWireSink m_sink;
};

void measureAnalysis(const FilePath& file) {
    const QString tool = (executablePath().parent().parent() / "bin/ravomusic").text();
    // One thread and a null output leave little but the decoding itself. The next figure is a
    // multiple of this one, which makes it depend less on the speed of the machine.
    const double reference = typicalMillisecondsFor([&] {
        runProgram("ffmpeg", {"-threads", "1", "-i", file.text(), "-f", "null", "-"});
    });
    printFigure("Decoding five minutes at 96 kHz with ffmpeg", reference, "ms");
    const double inspect = typicalMillisecondsFor([&] { runProgram(tool, {"inspect", file.text()}); });
    printFigure("`ravomusic inspect` of that file", inspect / reference, "x ffmpeg", 1);

    // VmHWM is a peak and does not fall again, so the short file has to come first. What any
    // analysis needs is then already in the peak, and the difference is what the greater length
    // adds.
    ReplayGainAnalyzer::analyze(makeNoise(10));
    const double peakForShortFile = memoryMegabytes("VmHWM");
    ReplayGainAnalyzer::analyze(file);
    printFigure("Its memory, beyond that for ten seconds", memoryMegabytes("VmHWM") - peakForShortFile, "MB", 1);
}

void measurePlayback(const FilePath& file) {
    forceSampleRate(96000);
    auto ownedSink = std::make_unique<WatchedSink>();
    // Taken before the move, as ownedSink is null afterwards. The engine owns the sink from then
    // on, so this is valid only while the engine keeps it.
    WatchedSink& sink = *ownedSink;
    MusicPlaybackEngine engine(std::move(ownedSink));
    engine.onError = [](const QString& text) { qFatal("%s", qUtf8Printable(text)); };
    AudioTrack track;
    track.url = file;

    for (const char* name : {"Play to first sample, opening the stream", "Play to first sample, stream open"}) {
        engine.stop();
        runEventLoopFor(Seconds(0.3));
        // Cleared only after the stop has had 0.3 s to take effect, or the tail of the earlier
        // play would count as the first sound.
        sink.firstSoundAt = 0;
        const double askedAt = Clock::system().monotonic().count();
        engine.play(makeTrack(track));
        runEventLoopFor(Seconds(1));
        // A play asked for at 12.000 s and heard at 12.030 s gives 30 ms. Silence for the whole
        // second gives infinity, so it cannot pass as a quick start.
        printFigure(name, sink.firstSoundAt > 0 ? (sink.firstSoundAt - askedAt) * 1000 : INFINITY, "ms", 50);
    }

    // The last pass left the five-minute file playing, which outlasts both spans of ten seconds
    // below.
    EQConfiguration equalizer;
    equalizer.isEnabled = true;
    equalizer.bandsDB = {3, -2, 1, -1, 2, -3, 1, 2, -2, 3};
    engine.setEQConfiguration(equalizer);
    constexpr Seconds measuredTime{10};
    printFigure("Playing with ten bands and the spectrum", percentOfACore(measuredTime), "% of a core", 2);

    std::vector<std::jthread> load;
    // Two spinning threads for each hardware thread, so 16 on a machine with 8. The jthreads are
    // declared after the engine, so they are stopped and joined before it is destroyed.
    for (unsigned index = 0; index < 2 * std::thread::hardware_concurrency(); ++index) {
        load.emplace_back([](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
            }
        });
    }
    runEventLoopFor(measuredTime);
    printFigure("Underruns while all cores are busy", sink.starvedBlocks, "", 0);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const FilePath file = makeNoise(300);
    // Before the playback, whose memory could otherwise raise the peak that the analysis is
    // measured by.
    measureAnalysis(file);
    measurePlayback(file);
}
