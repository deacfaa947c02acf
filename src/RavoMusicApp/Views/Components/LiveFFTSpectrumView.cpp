/*
 * Connects the playback spectrum state to a canvas that paints it, offers the styles in a context
 * menu and passes clicks on. Nothing here changes the style: the callbacks ask for it, and paint,
 * menu and tooltip each read the state anew when they run. They hold that state by reference, so
 * it must outlive the view.
 */
#include "RavoMusicApp/Views/Components/LiveFFTSpectrumView.h"

#include "RavoKit/Design/RavoDesign.h"
#include "RavoMusicApp/Views/Components/FFTSpectrumVisualizer.h"

namespace ravo {

Menu spectrumStyleMenu(SpectrumVisualizerStyle current, const SelectStyle& onSelectStyle) {
    Menu menu;
    for (const SpectrumVisualizerStyle style : allCases<SpectrumVisualizerStyle>()) {
        const auto select = [onSelectStyle, style] {
            if (onSelectStyle)
                onSelectStyle(style);
        };
        menu.push_back({rowOf(style).localizedName(), select, style == current});
    }
    return menu;
}

View liveFFTSpectrumView(const PlaybackSpectrumState& spectrumState, Action onCycleStyle, SelectStyle onSelectStyle) {
    const auto paint = [&spectrumState](QPainter& painter, const QRectF& rect) {
        // drawSpectrum paints at the origin, so the painter is moved to the canvas's corner and
        // then back by the same amount, leaving it as it was found.
        painter.translate(rect.topLeft());
        drawSpectrum(painter, {spectrumState.frame(), spectrumState.isPlaying(), rect.size()}, spectrumState.style());
        painter.translate(-rect.topLeft());
    };
    const auto styleMenu = [&spectrumState, onSelectStyle] {
        return spectrumStyleMenu(spectrumState.style(), onSelectStyle);
    };
    const auto hint = [&spectrumState] {
        const LocalizedText& name = rowOf(spectrumState.style()).localizedName;
        return ravoText(formatText("Style: {} — Click to switch, right-click for all styles", name.en),
            formatText("Stil: {} — Değiştirmek için tıklayın, sağ tıkla tüm stiller", name.tr));
    };
    return canvas(paint)
        .onClick([onCycleStyle] {
            if (onCycleStyle)
                onCycleStyle();
        })
        .contextMenu(styleMenu)
        .tooltip(hint)
        .id("spectrum");
}

} // namespace ravo
