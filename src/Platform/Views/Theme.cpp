/*
 * Builds one dark palette from an accent and a panel colour and gives it, with a style and fonts,
 * to the whole application. The palette doubles as the store of both colours: the accent sits in
 * its Link role and the panel in its Window role. The two getters read them from there, so they
 * return the kit's colours only after the theme is installed.
 */
#include "Platform/Views/Theme.h"

#include "Platform/Views/Accessibility/Accessibility.h"
#include "Platform/Views/Font.h"
#include "Platform/Views/GlassStyle.h"

#include <QApplication>
#include <QToolTip>

namespace ravo {
namespace {

QPalette darkPalette(const QColor& accent, const QColor& panel) {
    QPalette palette(panel.lighter(150), panel);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, Theme::text);
        // Comes second, since the call above sets the role for the disabled group as well.
        palette.setColor(QPalette::Disabled, role, faded(Theme::text, Theme::disabledOpacity));
    }
    palette.setColor(QPalette::Base, panel.darker(130));
    palette.setColor(QPalette::AlternateBase, panel);
    palette.setColor(QPalette::ToolTipBase, panel);
    palette.setColor(QPalette::PlaceholderText, Theme::dimText);
    palette.setColor(QPalette::Highlight, accent.darker(200));
    palette.setColor(QPalette::HighlightedText, white());
    palette.setColor(QPalette::Link, accent);
    return palette;
}

} // namespace

QColor Theme::accent() {
    return QApplication::palette().color(QPalette::Link);
}

QColor Theme::panel() {
    return QApplication::palette().color(QPalette::Window);
}

void installTheme(const QColor& accent, const QColor& panel) {
    QApplication::setStyle(new GlassStyle);
    QApplication::setPalette(darkPalette(accent, panel));
    QApplication::setFont(Fonts::body.toQFont());
    QToolTip::setPalette(QApplication::palette());
    QToolTip::setFont(Fonts::callout.toQFont());
    installAccessibility();
}

} // namespace ravo
