#include "RavoKit/Design/RavoGlassComponents.h"

#include "Platform/Views/Animation.h"
#include "Platform/Views/Label.h"
#include "RavoKit/Design/RavoGlassTokens.h"

#include <cmath>

namespace ravo {
namespace {

using namespace std::chrono_literals;
using namespace RavoGlassTokens;

void styleEmphasised(const View& button, const Pressable& state, const QColor& fill) {
    const Live<double> press = eased([&state] { return state.isPressed() ? 1.0 : 0.0; }, 120ms, QEasingCurve::OutQuad);
    button.lines(1)
        .idealWidth()
        .font(13, Weight::Semibold)
        .color(black(0.9))
        .padding(14, 7)
        .background([=, &state] { return faded(fill, std::lerp(state.isHovered() ? 1 : 0.96, 0.82, press())); }, 9)
        .scale([press] { return std::lerp(1.0, 0.98, press()); });
}

} // namespace

View RavoGlassCard(double padding, double cornerRadius, View content) {
    return layers(std::move(content)).padding(padding).background(surface1, cornerRadius).border(borderSubtle);
}

ButtonStyle RavoGlassButtonStyle(Live<bool> isActive) {
    return [isActive](const View& button, const Pressable& state) {
        button.lines(1)
            .idealWidth()
            .font(12.5, Weight::Medium)
            .color(textPrimary)
            .padding(11, 6)
            .background(either(isActive, surface3, surface2), 8)
            .border(either(isActive, borderStrong, borderSubtle))
            .opacity([&state] { return state.isPressed() ? 0.78 : 1; });
    };
}

ButtonStyle RavoPrimaryButtonStyle() {
    return RavoTintedButtonStyle(white());
}

ButtonStyle RavoTintedButtonStyle(QColor tint) {
    return [tint](const View& button, const Pressable& state) { styleEmphasised(button, state, tint); };
}

View glassButton(Live<QString> title, Live<QString> symbol, Action action, Live<bool> isActive) {
    return button(label(std::move(title), std::move(symbol)), std::move(action), RavoGlassButtonStyle(isActive));
}

View primaryButton(Live<QString> title, Live<QString> symbol, Action action) {
    return button(label(std::move(title), std::move(symbol)), std::move(action), RavoPrimaryButtonStyle());
}

View ravoGlassInputField(const View& field, double cornerRadius, double horizontalPadding, double verticalPadding) {
    return field.font(12.5)
        .color(textPrimary)
        .padding(horizontalPadding, verticalPadding)
        .background(surface2, cornerRadius)
        .border(borderSubtle);
}

} // namespace ravo
