#pragma once

#include "Platform/Views/View.h"
#include "RavoMusicCore/Models/AudioTrack.h"

namespace ravo {

/// A track's quality in a capsule, tinted by its class. Main thread only.
struct AudioQualityBadge {
    static AudioQualityBadge of(const AudioTrack& track);

    QColor tint() const;
    QSize size() const;
    /// At the leading edge of the room, centred vertically.
    void draw(QPainter& painter, const QRectF& room) const;
    bool operator==(const AudioQualityBadge&) const = default;

    bool isHiRes = false;
    bool isLossless = false;
    QString shortQualityPill;
};

View audioQualityBadge(Live<AudioQualityBadge> badge);

} // namespace ravo
