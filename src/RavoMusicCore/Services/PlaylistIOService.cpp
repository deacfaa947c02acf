/*
 * Turns M3U text into track paths and back. Import decodes the file as UTF-8 and gives its text
 * and folder to the parser, which makes a path of each line that is neither blank nor a comment.
 * Export writes two lines for each track, and its choice between a plain path and a URL has to
 * match what the parser would read back.
 */
#include "RavoMusicCore/Services/PlaylistIOService.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Numbers.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/Text.h"

namespace ravo::PlaylistIOService {
namespace {

// A line that begins like a file URL but does not convert is taken as a path. Album/a.mp3 with the
// base /music gives /music/Album/a.mp3.
FilePath entryPath(const QString& line, const FilePath& baseDirectory) {
    const FilePath path(line);
    const auto fromUrl =
        line.startsWith("file://", Qt::CaseInsensitive) ? FilePath::fromUrl(path.bytes()) : std::nullopt;
    return fromUrl.value_or(path.isAbsolute() ? path : baseDirectory / path).standardized();
}

QString pathLine(const FilePath& path, const std::optional<FilePath>& relativeTo) {
    QByteArray bytes = path.bytes();
    // The closing slash keeps /music from matching /music2/a.mp3, while /music/a.mp3 is cut to
    // a.mp3.
    if (const QByteArray folder = relativeTo.value_or("").standardized().bytes() + '/';
        relativeTo && bytes.startsWith(folder))
        bytes = bytes.sliced(folder.size());
    const QString line = QString::fromUtf8(bytes);
    // Mirrors what the parser trims, skips or splits, so #1.mp3 goes out as a URL rather than
    // being read as a comment.
    const bool readsBack = line.toUtf8() == bytes && line == line.trimmed() && !line.startsWith(u'#')
        && !line.contains(u'\n') && !line.contains(u'\r');
    return readsBack ? line : QString::fromLatin1(path.url());
}

} // namespace

ImportedPlaylist parseM3U(QString content, const FilePath& baseDirectory, const QString& playlistName) {
    if (content.startsWith(QChar::ByteOrderMark))
        content.remove(0, 1);
    ImportedPlaylist playlist{playlistName};
    // A CRLF becomes two line feeds, and the empty line between them is skipped.
    for (const QString& untrimmed : content.replace(u'\r', u'\n').split(u'\n')) {
        if (const QString line = untrimmed.trimmed(); !line.isEmpty() && !line.startsWith(u'#'))
            playlist.trackURLs.push_back(entryPath(line, baseDirectory));
    }
    return playlist;
}

ImportedPlaylist importM3U(const FilePath& file) {
    const auto content = decodeUtf8(readFile(file));
    if (!content)
        throw FileError("read as UTF-8", file, EILSEQ);
    return parseM3U(*content, file.parent(), file.stem().text());
}

QString exportM3U8(const TrackList& tracks, const std::optional<FilePath>& relativeTo) {
    QString text = "#EXTM3U\n";
    for (const TrackPtr& track : tracks) {
        const QString name = track->artist.isEmpty() ? track->title : track->artist + " - " + track->title;
        // A line break inside a title would otherwise start a new entry.
        text += formatText("#EXTINF:{},{}\n{}\n", saturatingCast<std::int64_t>(std::round(track->duration)),
            splitLines(name).join(u' '), pathLine(track->url, relativeTo));
    }
    return text;
}

void writeM3U8(const TrackList& tracks, const FilePath& file) {
    replaceFile(file, exportM3U8(tracks).toUtf8());
}

} // namespace ravo::PlaylistIOService
