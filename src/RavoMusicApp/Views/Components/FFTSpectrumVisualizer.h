#pragma once

#include "RavoMusicApp/Views/Components/SpectrumGeometry.h"
#include "RavoMusicCore/Models/MusicAppConfig.h"

class QPainter;

namespace ravo {

/// Paints one frame at the painter's origin, on the painter's thread. A canvas of 4 points or less stays empty.
void drawSpectrum(QPainter& painter, const SpectrumGeometry& spectrum, SpectrumVisualizerStyle style);

} // namespace ravo
