#include "RavoMusicApp/Views/Components/LiveFFTSpectrumView.h"

#include "RavoKit/Design/RavoDesign.h"
#include "RavoMusicApp/Views/Components/FFTSpectrumVisualizer.h"

namespace ravo {

View liveFFTSpectrumView(const PlaybackSpectrumState& spectrumState, Action onCycleStyle,
    std::function<void(SpectrumVisualizerStyle)> onSelectStyle) {
    const auto paint = [&spectrumState](QPainter& painter, const QRectF& rect) {
        painter.translate(rect.topLeft());
        drawSpectrum(painter, {spectrumState.frame(), spectrumState.isPlaying(), rect.size()}, spectrumState.style());
        painter.translate(-rect.topLeft());
    };
    const auto styleMenu = [&spectrumState, onSelectStyle] {
        Menu menu;
        for (const auto& style : enumTable(SpectrumVisualizerStyle{})) {
            const auto select = [onSelectStyle, value = style.value] {
                if (onSelectStyle)
                    onSelectStyle(value);
            };
            menu.push_back({style.localizedName(), select, style.value == spectrumState.style()});
        }
        return menu;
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
