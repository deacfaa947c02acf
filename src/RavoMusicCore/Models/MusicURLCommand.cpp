/*
 * Turns a ravomusic: URL into a command, and a command into text for the log. parse takes one word
 * from the URL, decodes and lower-cases it, and looks it up in the table of words; only the open
 * command goes on to read the query. description searches the same table by kind.
 */
#include "RavoMusicCore/Models/MusicURLCommand.h"

#include "Platform/Base/EnumNames.h"

#include <QRegularExpression>

namespace ravo {
namespace {

using enum MusicURLCommand::Kind;

/// A command's own name comes before its other words.
constexpr EnumName<MusicURLCommand::Kind> words[] = {{MusicURLCommand::Kind::open, "open"}, {play, "play"},
    {MusicURLCommand::Kind::pause, "pause"}, {toggle, "toggle"}, {toggle, "playpause"}, {next, "next"}, {prev, "prev"},
    {prev, "previous"}, {studio, "studio"}, {studio, "home"}, {studio, "library"}, {eq, "eq"}, {eq, "equalizer"},
    {dac, "dac"}, {dac, "signal"}, {dac, "output"}};

/// Bytes, because a path need not be UTF-8. A '+' stays a '+': only a form would mean a space by it.
QByteArray decoded(const QString& component) {
    return percentDecoded(component.toUtf8());
}

std::optional<MusicURLCommand> openCommand(const QString& query) {
    // Splitting comes before decoding, so an ampersand written as %26 stays part of the path.
    for (const QString& item : query.split(u'&')) {
        if (decoded(item.section(u'=', 0, 0)).toLower() != "path")
            continue;
        // Takes everything after the first equals sign: path=/a=b.mp3 gives /a=b.mp3.
        const FilePath path(decoded(item.section(u'=', 1)));
        if (path.text().trimmed().isEmpty())
            break;
        return MusicURLCommand{MusicURLCommand::Kind::open, path};
    }
    return std::nullopt;
}

} // namespace

std::optional<MusicURLCommand> MusicURLCommand::parse(const QString& url) {
    static const QRegularExpression shape(
        R"(^(?i)ravomusic:(?://(?<host>[^/?#]*))?/*(?<path>[^?#]*?)/*(?:\?(?<query>[^#]*))?(?:#|$))");
    const QRegularExpressionMatch parts = shape.match(url);
    const QByteArray word = decoded(parts.captured(parts.capturedLength(u"host") > 0 ? "host" : "path")).toLower();
    for (const auto& [kind, name] : words) {
        if (word == name)
            return kind == Kind::open ? openCommand(parts.captured("query")) : MusicURLCommand{kind};
    }
    return std::nullopt;
}

QString MusicURLCommand::description() const {
    if (kind == Kind::open)
        return "open(path: \"" + path.text().replace("\\", "\\\\").replace("\"", "\\\"") + "\")";
    // Every kind has a row, so the search always finds one. A new kind needs its row too, or this
    // would dereference the end.
    return std::ranges::find(words, kind, &EnumName<Kind>::value)->rawValue;
}

} // namespace ravo
