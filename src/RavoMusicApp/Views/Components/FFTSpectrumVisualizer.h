#pragma once

#include "RavoMusicApp/Views/Components/SpectrumGeometry.h"
#include "RavoMusicCore/Models/MusicAppConfig.h"

class QPainter;

namespace ravo {

/// Paints one frame at the painter's origin. A canvas of 4 points or less stays empty. Main thread only.
void drawSpectrum(QPainter& painter, const SpectrumGeometry& spectrum, SpectrumVisualizerStyle style);

} // namespace ravo
