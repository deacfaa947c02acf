/*
 * Goes both ways between a track's file name and its tags. Parsing drops the extension, takes off
 * leading numbers and splits the remainder into artist and title, so each step sees only what the
 * one before it left over. Formatting cleans each text, joins the parts with the same " - " that
 * parsing splits at and keeps the file's extension. Renaming applies that name within the track's
 * folder.
 */
#include "RavoMusicCore/Tags/FilenameTags.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"
#include "RavoMusicCore/Tags/AudioTagError.h"

#include <QRegularExpression>

namespace ravo {

std::span<const FilenameTemplateRow> enumTable(FilenameTemplate) {
    static constexpr FilenameTemplateRow rows[] = {
        {FilenameTemplate::trackArtistTitle, "trackArtistTitle", "01 - Artist - Title.ext", true, true},
        {FilenameTemplate::trackTitle, "trackTitle", "01 - Title.ext", true, false},
        {FilenameTemplate::artistTitle, "artistTitle", "Artist - Title.ext", false, true},
    };
    return rows;
}

namespace AudioTagEditorEngine {
namespace {

constexpr auto unicode = QRegularExpression::UseUnicodePropertiesOption;

/// Puts the numbers that `name` begins with into `suggestion`, and returns what follows them.
QString takeNumbers(const QString& name, FilenameTagSuggestion& suggestion) {
    // Must be tried before the track-only expression, which would read "1-02 Song" as track 1 with
    // the title "02 Song". Both need text after the number, and at most three track digits keep a
    // year such as "2001 Song" in the title.
    static const QRegularExpression discTrackRegex(R"(^(\d{1,2})-(\d{1,3})\s*(?:[-–—.]\s*|\s+)(.+)$)", unicode);
    static const QRegularExpression trackOnlyRegex(R"(^(\d{1,3})\s*(?:[-–—.]\s*|\s+)(.+)$)", unicode);
    if (const QRegularExpressionMatch match = discTrackRegex.match(name); match.hasMatch()) {
        suggestion.discNumber = parseInt(match.capturedView(1));
        suggestion.trackNumber = parseInt(match.capturedView(2));
        return trimmedSpaces(match.capturedView(3));
    }
    if (const QRegularExpressionMatch match = trackOnlyRegex.match(name); match.hasMatch()) {
        suggestion.trackNumber = parseInt(match.capturedView(1));
        return trimmedSpaces(match.capturedView(2));
    }
    return name;
}

} // namespace

FilenameTagSuggestion parseFilenameToTags(const QString& fileName) {
    const QString base = FilePath(fileName).stem().text();
    QString name = base.trimmed();
    // Underscores stand for spaces only when there are no real ones: "01_-_Artist_-_Title" then
    // parses as track 1, "Artist" and "Title".
    if (!name.contains(u' '))
        name.replace(u'_', u' ');

    FilenameTagSuggestion suggestion;
    const QString rest = takeNumbers(name, suggestion);
    suggestion.title = rest.isEmpty() ? base : rest;
    // The first occurrence splits, so "A - B - C" gives artist "A" and title "B - C". When either
    // side is blank the next kind of dash is tried, and failing all, the whole rest stays the
    // title.
    for (const QStringView separator : {u" - ", u" – ", u" — "}) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0)
            continue;
        const QString artist = trimmedSpaces(rest.first(at));
        const QString title = trimmedSpaces(rest.sliced(at + separator.size()));
        if (!artist.isEmpty() && !title.isEmpty()) {
            suggestion.artist = artist;
            suggestion.title = title;
            break;
        }
    }
    return suggestion;
}

QString sanitizeFilenameComponent(const QString& text) {
    static const QRegularExpression forbiddenRegex(R"([/:\\?*"<>|\n\r\t\x00])");
    static const QRegularExpression collapseSpacesRegex(R"(\s{2,})", unicode);
    // Through UTF-8, since half a surrogate pair would keep the expressions from matching at all.
    QString name = QString::fromUtf8(QByteArrayView(text.toUtf8()));
    // Collapsing comes second because the replacements can create runs of spaces: "AC/DC: Live"
    // becomes "AC DC  Live", then "AC DC Live".
    name.replace(forbiddenRegex, " ").replace(collapseSpacesRegex, " ");

    QStringView kept = name;
    while (kept.startsWith(u' ') || kept.startsWith(u'.'))
        kept = kept.sliced(1);
    while (kept.endsWith(u' ') || kept.endsWith(u'.'))
        kept.chop(1);
    return kept.isEmpty() ? "Untitled" : kept.toString();
}

QString formatFilename(const AudioTrack& track, FilenameTemplate pattern) {
    QStringList parts;
    // A missing number drops its separator too. Track 7 gives "07", track 123 stays "123".
    if (rowOf(pattern).hasNumber && track.trackNumber)
        parts += formatText("{:02}", *track.trackNumber);
    if (rowOf(pattern).hasArtist)
        parts += sanitizeFilenameComponent(track.displayArtist());
    parts += sanitizeFilenameComponent(track.title);

    const QString extension = track.url.extension();
    return parts.join(" - ") + (extension.isEmpty() ? QString() : u'.' + extension);
}

FilePath renameTrackFile(const AudioTrack& track, FilenameTemplate pattern) {
    const QString name = formatFilename(track, pattern);
    const FilePath destination = track.url.parent() / name;
    try {
        // A file that already has the name is not touched, and its own path is returned.
        if (destination != track.url)
            renameFile(track.url, destination, Overwrite::No);
    } catch (const FileError& error) {
        if (error.code() == EEXIST)
            throw AudioTagError::destinationAlreadyExists(name);
        throw;
    }
    return destination;
}

} // namespace AudioTagEditorEngine

} // namespace ravo
