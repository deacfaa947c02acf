#pragma once

// Where the shapes of each visualizer style lie, on a canvas whose origin is its top left corner. Any thread.

#include "RavoMusicCore/Engine/SpectrumFrame.h"

#include <QList>
#include <QRectF>

namespace ravo {

struct SpectrumGeometry {
    /// Bars, with the cap above or the reflection below those that have one.
    struct Bars {
        QList<QRectF> bars;
        QList<QRectF> companions;
    };

    struct Segments {
        QList<QRectF> unlit;
        QList<QRectF> low;
        QList<QRectF> warm;
        QList<QRectF> hot;
    };

    struct Dots {
        QList<QRectF> unlit;
        QList<QRectF> lit;
        QList<QRectF> top;
    };

    Bars neonBars() const;
    Bars mirroredWave() const;
    Segments retroLED() const;
    /// The curve's control points, from left to right.
    QList<QPointF> auroraCurve() const;
    Dots dotMatrix() const;
    /// The outline, clockwise from its upper left.
    QList<QPointF> bassHorizon() const;

    SpectrumFrame frame;
    bool isPlaying;
    QSizeF size;
};

} // namespace ravo
