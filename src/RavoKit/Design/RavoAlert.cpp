/*
 * Lays out a question with its two answers, where a button and its key share one action.
 */
#include "RavoKit/Design/RavoAlert.h"

#include "RavoKit/Design/RavoDesign.h"

namespace ravo {

View RavoAlert(const TwoWay<bool>& isPresented, Live<QString> title, View content, const RavoAlertButton& cancel,
    const RavoAlertButton& confirm) {
    const auto answer = [&](const RavoAlertButton& choice, const ButtonStyle& style, Qt::Key key) {
        // Copies what it needs, as the action runs long after the parameters are gone. The flag is
        // cleared first, so a choice that presents the alert again is not undone.
        const Action action = [isPresented, chosen = choice.action] {
            isPresented.set(false);
            chosen();
        };
        return button(label(choice.title), action, style).shortcut(key, action).fillWidth(Align::Center).height(30);
    };
    return column({.spacing = 16, .align = Align::Center},
        label(std::move(title)).font(14, Weight::Bold).textAlignment(Align::Center), std::move(content),
        row({.spacing = 10}, answer(cancel, RavoGlassButtonStyle(), Qt::Key_Escape).id("alert.cancel"),
            answer(confirm, RavoPrimaryButtonStyle(), Qt::Key_Return).id("alert.confirm")))
        .padding(20)
        .width(310);
}

} // namespace ravo
