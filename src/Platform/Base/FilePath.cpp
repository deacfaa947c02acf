/*
 * Turns path bytes into URLs and storable text and back, and takes paths apart or joins them at
 * slashes. Finding a parent, a file name or containment ignores trailing slashes through a shared
 * helper, which leaves a lone "/" whole. The extension operations share one search for the dot, so
 * they agree on where the extension starts.
 */
#include "Platform/Base/FilePath.h"

#include <QByteArrayList>

namespace ravo {
namespace {

QByteArrayView withoutTrailingSlashes(QByteArrayView path) {
    while (path.size() > 1 && path.back() == '/')
        path.chop(1);
    return path;
}

/// The index of the dot that starts the extension, or -1.
qsizetype extensionDot(QByteArrayView path) {
    // Scans back to the nearest dot or slash. "a.tar.gz" gives 5, while ".profile", "dir/.profile"
    // and "name." give -1, as does an empty path.
    qsizetype dot = path.size() - 1;
    while (dot > 0 && path[dot] != '.' && path[dot] != '/')
        --dot;
    return dot > 0 && path[dot] == '.' && path[dot - 1] != '/' && dot + 1 < path.size() ? dot : -1;
}

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    // Setting bit 0x20 turns ASCII capitals into small letters, so 'F' and 'f' both give 15.
    if ((digit | 0x20) >= 'a' && (digit | 0x20) <= 'f')
        return (digit | 0x20) - 'a' + 10;
    return -1;
}

} // namespace

QByteArray percentDecoded(QByteArrayView encoded) {
    QByteArray decoded;
    decoded.reserve(encoded.size());
    for (qsizetype index = 0; index < encoded.size(); ++index) {
        // Both digits must lie inside the text before they are read, so a final "%4" is no escape.
        const int high = index + 2 < encoded.size() && encoded[index] == '%' ? hexValue(encoded[index + 1]) : -1;
        const int low = high < 0 ? -1 : hexValue(encoded[index + 2]);
        // Only the '%' is copied, and the bytes after it are looked at afresh: "%%41" gives "%A".
        if (low < 0) {
            decoded.append(encoded[index]);
            continue;
        }
        decoded.append(char(high << 4 | low));
        // Passes the digits, so that the result is not decoded again: "%2541" gives "%41".
        index += 2;
    }
    return decoded;
}

QByteArray withUnsafeBytesEscaped(QByteArrayView url) {
    constexpr char digits[] = "0123456789ABCDEF";
    QByteArray escaped;
    escaped.reserve(url.size());
    for (const char byte : url) {
        // A plain char may be signed. Without the conversion, byte 0xE9 could be negative and
        // index outside the digits; with it, the result is "%E9".
        const auto code = static_cast<unsigned char>(byte);
        if (code > ' ' && code < 0x7F)
            escaped.append(byte);
        else
            escaped.append('%').append(digits[code >> 4]).append(digits[code & 0xF]);
    }
    return escaped;
}

std::optional<FilePath> FilePath::fromUrl(QByteArrayView url) {
    for (const QByteArrayView start : {"file://localhost/", "file:///", "file:/"}) {
        if (url.size() < start.size() || url.first(start.size()).compare(start, Qt::CaseInsensitive) != 0)
            continue;
        const QByteArrayView rest = url.sliced(start.size());
        const bool namesAnotherHost = start == "file:/" && rest.startsWith('/');
        if (namesAnotherHost)
            return std::nullopt;
        // A library holds 100,000 of these, so none keeps room to grow.
        QByteArray bytes = percentDecoded(url.sliced(start.size() - 1));
        bytes.squeeze();
        return FilePath(bytes);
    }
    return std::nullopt;
}

QByteArray FilePath::url() const {
    // '%', '?' and '#' are not among the exempt characters, so fromUrl gives back the exact bytes
    // of an absolute path.
    return "file://" + m_bytes.toPercentEncoding("/!$&'()*+,=:@");
}

QString FilePath::storedText() const {
    return m_bytes.isValidUtf8() ? text() : QString::fromLatin1(url());
}

FilePath FilePath::fromStoredText(const QString& text) {
    const FilePath plain(text);
    // An absolute path is taken literally, so a "%20" in it stays. Other text is tried as a file
    // URL, then kept as a relative path.
    return plain.isAbsolute() ? plain : fromUrl(plain.m_bytes).value_or(plain);
}

const char* FilePath::c_str() const {
    return m_bytes.contains('\0') ? "" : m_bytes.constData();
}

bool FilePath::isWithin(const FilePath& folder) const {
    // The match must end at a slash: "/music" holds "/music/a" but not "/musical". An empty folder
    // holds nothing. Bytes are compared as written, so ".." is not resolved.
    const QByteArrayView start = withoutTrailingSlashes(folder.m_bytes);
    return !start.isEmpty() && m_bytes.startsWith(start)
        && (m_bytes.size() == start.size() || start.back() == '/' || m_bytes[start.size()] == '/');
}

FilePath FilePath::parent() const {
    const QByteArrayView path = withoutTrailingSlashes(m_bytes);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    // Keeps the slash, then trims it: "/a/b" gives "/a", and "/a" gives "/". The root is its own
    // parent, as is ".", which lets a climb through parents end.
    return FilePath(withoutTrailingSlashes(path.first(slash + 1)).toByteArray());
}

FilePath FilePath::fileName() const {
    const QByteArrayView path = withoutTrailingSlashes(m_bytes);
    // Without a slash lastIndexOf gives -1, so the slice starts at 0 and takes the whole name.
    return path == "/" ? *this : FilePath(path.sliced(path.lastIndexOf('/') + 1).toByteArray());
}

QString FilePath::extension() const {
    const qsizetype dot = extensionDot(m_bytes);
    return dot < 0 ? QString() : QString::fromUtf8(QByteArrayView(m_bytes).sliced(dot + 1));
}

FilePath FilePath::withoutExtension() const {
    const qsizetype dot = extensionDot(m_bytes);
    return dot < 0 ? *this : FilePath(m_bytes.first(dot));
}

FilePath FilePath::appending(QByteArrayView suffix) const {
    return FilePath(QByteArray(m_bytes).append(suffix));
}

FilePath FilePath::standardized() const {
    // Skips the split when nothing can need removing. A name such as "/a/.config" passes this test
    // needlessly but comes out unchanged.
    if (!m_bytes.contains("/.") && !m_bytes.contains("//") && !m_bytes.endsWith('/') && !m_bytes.startsWith('.'))
        return *this;
    QByteArrayList kept;
    for (const QByteArray& name : m_bytes.split('/')) {
        // A ".." takes back the last kept name, unless that is itself "..": "a/../../b" gives
        // "../b". At the root it is dropped, so "/../b" gives "/b".
        if (name == ".." && !kept.isEmpty() && kept.last() != "..")
            kept.removeLast();
        else if (!name.isEmpty() && name != "." && !(name == ".." && isAbsolute()))
            kept.append(name);
    }
    if (isAbsolute())
        return FilePath('/' + kept.join('/'));
    return kept.isEmpty() ? FilePath(".") : FilePath(kept.join('/'));
}

FilePath operator/(const FilePath& folder, const FilePath& child) {
    QByteArray joined;
    joined.reserve(folder.m_bytes.size() + 1 + child.m_bytes.size());
    joined.append(QByteArrayView(folder.m_bytes));
    // An empty folder adds no slash, so the child stays relative. An absolute child does not
    // replace the folder: "/a" and "/b" give "/a//b".
    if (!folder.isEmpty() && !joined.endsWith('/'))
        joined.append('/');
    return FilePath(std::move(joined.append(QByteArrayView(child.m_bytes))));
}

} // namespace ravo
