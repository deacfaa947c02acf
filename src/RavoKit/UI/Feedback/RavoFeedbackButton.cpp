/*
 * Builds a control that opens the feedback page in the browser, either as a bare icon or as a
 * labelled pill. Both shapes get the same action, tooltip and id, and differ only in how they look
 * and take focus.
 */
#include "RavoKit/UI/Feedback/RavoFeedbackButton.h"

#include "RavoKit/Design/RavoDesign.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;

constexpr auto symbol = "bubble.left.and.exclamationmark.bubble.right";
constexpr LocalizedText help =
    text("Listening to you — Report a bug or share an idea", "Sizi dinliyoruz — Hata bildir veya fikir paylaş");

View compactIcon(Action open, bool takesKeyboardFocus) {
    const View control = iconButton(symbol, std::move(open));
    // Without focus, a click on the icon also leaves the cursor in the text field where it was.
    if (!takesKeyboardFocus)
        control.element().setFocusPolicy(Qt::NoFocus);
    return control.font(10, Weight::Semibold)
        .color(textSecondary)
        .idealWidth()
        .padding(6.5, 3)
        .background(surface2, capsule)
        .border(borderSubtle)
        .accessibleName(help);
}

View labeledPill(Action open) {
    return glassButton(text("Send Feedback & Ideas", "Geri Bildirim & Fikir Gönder"), symbol, std::move(open))
        .font(Fonts::caption.weighted(Weight::Medium));
}

} // namespace

View RavoFeedbackButton::view() const {
    // Copies the struct, so the button outlives it. The language is read at each click.
    const auto open = [*this] {
        RavoFeedbackService::openInBrowser(appName, version, kind, RavoLanguage::current(), baseURL);
    };
    const bool isCompact = style == RavoFeedbackButtonStyle::compactIcon;
    return (isCompact ? compactIcon(open, takesKeyboardFocus) : labeledPill(open)).tooltip(help).id("feedback");
}

} // namespace ravo
