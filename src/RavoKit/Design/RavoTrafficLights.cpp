#include "RavoKit/Design/RavoTrafficLights.h"

#include "RavoKit/Design/RavoDesign.h"

namespace ravo {
namespace {

constexpr int diameter = 14;
constexpr int spacing = 9;

struct Light {
    const char* id;
    LocalizedText title;
    const char* symbol;
    QColor color;
    void (*act)(QWidget& window);
};

constexpr Light lights[] = {
    {"window.close", text("Close", "Kapat"), "xmark", rgb(255, 95, 87), [](QWidget& window) { window.close(); }},
    {"window.minimize", text("Minimize", "Simge Durumuna Küçült"), "minus", rgb(254, 188, 46),
        [](QWidget& window) { window.showMinimized(); }},
    {"window.zoom", text("Zoom", "Büyüt/Küçült"), "plus", rgb(40, 200, 64), ravoZoomWindow},
};

View lightButton(const Light& light, Surface& window) {
    const auto style = [&](const View& button, const Pressable& state) {
        plainButtonStyle(button, state);
        button.color([&state] { return black(state.isHovered() ? 0.65 : 0); })
            .background([&] { return window.isActive() || state.isHovered() ? light.color : white(0.22); }, capsule);
        button.element().setFocusPolicy(Qt::NoFocus);
    };
    return iconButton(
        light.symbol, [&] { light.act(window); }, style)
        .font(8, Weight::Bold)
        .size(diameter, diameter)
        .accessibleName(light.title)
        .id(light.id);
}

} // namespace

View RavoTrafficLights(Surface& window) {
    return row({.spacing = spacing}, viewsOf(lights, [&](const Light& light) { return lightButton(light, window); }));
}

void ravoZoomWindow(QWidget& window) {
    window.setWindowState(window.windowState() ^ Qt::WindowMaximized);
}

} // namespace ravo
