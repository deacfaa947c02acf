#include "RavoKit/UI/Suite/SuiteViewParts.h"

#include "Platform/Base/Numbers.h"
#include "RavoKit/Utilities/RavoByteFormatter.h"

namespace ravo {

QString byteRatioText(std::int64_t part, std::int64_t whole) {
    return RavoByteFormatter::format(part) + " / " + RavoByteFormatter::format(whole);
}

QString percentText(double percent) {
    return formatText("{}%", saturatingCast<std::int64_t>(std::round(percent)));
}

View tintedBadge(Live<QString> title, const Live<QColor>& color, double backgroundOpacity) {
    return label(std::move(title))
        .lines(1)
        .idealWidth()
        .color(color)
        .padding(6, 2)
        .background(fadedLive(color, backgroundOpacity), capsule);
}

View gradientBar(Live<double> fraction, Live<QColor> color, const GradientBarStyle& style) {
    const auto paint = [=](QPainter& painter, QRectF rect) {
        if (!(fraction() > 0))
            return;
        rect.setWidth(std::max(style.sliverWidth, std::min(fraction(), 1.0) * rect.width()));
        const QBrush fill = linearGradient(
            {faded(color(), style.leadingOpacity), faded(color(), style.trailingOpacity)}, Toward::Trailing);
        drawBox(painter, rect, {.fill = fill, .radius = capsule});
    };
    return canvas(paint).background(white(style.trackOpacity), capsule);
}

void executeSuiteCommand(const RavoSuiteCommand& command, std::function<void(const RavoSuiteCommandResult&)> done) {
    static TaskGroup running;
    running.add(RavoSuiteCommandBus::shared().execute(command, std::move(done)));
}

} // namespace ravo
