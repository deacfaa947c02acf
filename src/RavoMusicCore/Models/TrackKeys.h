#pragma once

#include <QByteArray>

#include <string_view>

namespace ravo {

struct AudioTrack;

/// What sorting and searching need of a track, worked out once when its record is made. A value; any thread.
class TrackKeys {
public:
    TrackKeys() = default;
    explicit TrackKeys(const AudioTrack& track);

    /// The collation key of the title, without its closing zero.
    std::string_view title() const { return m_own.constData(); }
    /// The same for the file's name. Only for tracks with missing metadata, the one list that is ordered by it.
    std::string_view fileName() const { return m_own.constData() + title().size() + 1; }

    /// Whether the title, artist, album, genre or codec holds the text, which is case-folded UTF-8.
    bool matches(QByteArrayView foldedText) const;

    /// They follow from the fields, and so add nothing to a comparison.
    friend bool operator==(const TrackKeys&, const TrackKeys&) { return true; }

private:
    /// The two collation keys, each ending in its only zero, and then the folded title: one allocation for all.
    QByteArray m_own = QByteArrayLiteral("\0\0");
    /// The other searched fields, folded, with zeros between them. The tracks of an album share their storage.
    QByteArray m_shared;
};

} // namespace ravo
