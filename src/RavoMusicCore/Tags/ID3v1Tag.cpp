#include "RavoMusicCore/Tags/ID3v1Tag.h"

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Tags/TagFields.h"

#include <array>

namespace ravo::id3 {

namespace {

constexpr qint64 blockSize = 128;

// The genres that ID3v1 defined and those that were added to its list later, by their numbers.
// clang-format off
constexpr std::array<const char*, 192> genres{
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal", "New Age",
    "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial", "Alternative", "Ska",
    "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal", "Jazz+Funk", "Fusion",
    "Trance", "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise",
    "Alternative Rock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop", "Instrumental Rock",
    "Ethnic", "Gothic", "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream",
    "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40", "Christian Rap", "Pop/Funk", "Jungle", "Native American",
    "Cabaret", "New Wave", "Psychedelic", "Rave", "Showtunes", "Trailer", "Lo-Fi", "Tribal", "Acid Punk",
    "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock",
    // 80
    "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebop", "Latin", "Revival", "Celtic",
    "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock", "Symphonic Rock", "Slow Rock",
    "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour", "Speech", "Chanson", "Opera", "Chamber Music",
    "Sonata", "Symphony", "Booty Bass", "Primus", "Porn Groove", "Satire", "Slow Jam", "Club", "Tango", "Samba",
    "Folklore", "Ballad", "Power Ballad", "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo",
    "A Cappella", "Euro-House", "Dance Hall", "Goa", "Drum & Bass", "Club-House", "Hardcore Techno", "Terror",
    "Indie", "BritPop", "Afro-Punk", "Polsk Punk", "Beat", "Christian Gangsta Rap", "Heavy Metal", "Black Metal",
    "Crossover", "Contemporary Christian", "Christian Rock", "Merengue", "Salsa", "Thrash Metal", "Anime", "JPop",
    "Synthpop",
    // 148
    "Abstract", "Art Rock", "Baroque", "Bhangra", "Big Beat", "Breakbeat", "Chillout", "Downtempo", "Dub", "EBM",
    "Eclectic", "Electro", "Electroclash", "Emo", "Experimental", "Garage", "Global", "IDM", "Illbient",
    "Industro-Goth", "Jam Band", "Krautrock", "Leftfield", "Lounge", "Math Rock", "New Romantic", "Nu-Breakz",
    "Post-Punk", "Post-Rock", "Psytrance", "Shoegaze", "Space Rock", "Trop Rock", "World Music", "Neoclassical",
    "Audiobook", "Audio Theatre", "Neue Deutsche Welle", "Podcast", "Indie Rock", "G-Funk", "Dubstep",
    "Garage Rock", "Psybient",
};
// clang-format on

/// Latin-1 up to the first NUL, as some taggers leave what an older value had after it, less the ASCII spaces around
/// it. Every byte above 0x7F is a character, 0xA0 (a no-break space) and 0x85 (which Windows taggers meant as "…")
/// included.
std::optional<QString> fieldText(QByteArrayView bytes) {
    const qsizetype end = bytes.indexOf('\0');
    return nonEmpty(QString::fromLatin1((end < 0 ? bytes : bytes.first(end)).trimmed()));
}

} // namespace

AudioTagMetadata readVersion1(const ByteSource& file, qint64 notBefore) {
    const qint64 start = file.size() - blockSize;
    const QByteArray block = start >= notBefore && start >= 0 ? file.read(start, blockSize) : QByteArray();
    if (block.size() != blockSize || !block.startsWith("TAG"))
        return {};
    ByteReader reader(QByteArrayView(block).sliced(3));
    AudioTagMetadata metadata{
        .title = fieldText(reader.bytes(30)),
        .artist = fieldText(reader.bytes(30)),
        .album = fieldText(reader.bytes(30)),
    };
    assignTagField(metadata, TagField::year, fieldText(reader.bytes(4)));
    QByteArrayView comment = reader.bytes(30);
    // ID3v1.1 takes the last two bytes of the comment for a NUL and the track number.
    if (comment[28] == 0 && comment[29] != 0) {
        metadata.trackNumber = static_cast<quint8>(comment[29]);
        comment = comment.first(28);
    }
    metadata.comment = fieldText(comment);
    metadata.genre = version1Genre(reader.byte());
    return metadata;
}

std::optional<QString> version1Genre(quint8 number) {
    return number < genres.size() ? std::optional(QString::fromLatin1(genres.at(number))) : std::nullopt;
}

} // namespace ravo::id3
