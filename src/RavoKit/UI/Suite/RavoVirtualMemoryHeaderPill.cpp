/*
 * Builds a one-line button whose color, icon and title follow the live memory summary through
 * plain functions of one summary. A tap runs the host's action or, without one, launches the
 * memory tool. The pill does not hide itself when little is going on, so when to show it is up to
 * the host.
 */
#include "RavoKit/UI/Suite/RavoVirtualMemoryViews.h"

namespace ravo {
namespace {

using namespace RavoGlassTokens;
using Summary = RavoVirtualMemorySummary;

// Warning pressure shows only while the expansion is not active, because violet is tested first.
QColor statusColor(const Summary& memory) {
    if (memory.pressureLevel == u"critical")
        return danger;
    if (memory.isRavoHeadroomVirtualExpansionActive())
        return accentViolet;
    return memory.pressureLevel == u"warning" ? warning : accentCyan;
}

// A badge text of "4 GB" gives "VM: 4 GB", and an empty one gives "VM ON".
QString pillTitle(const Summary& memory, RavoLanguage language) {
    const QString badge = memory.compactBadgeText();
    return ravoText("VM", "Sanal Bellek", language) + (badge.isEmpty() ? " ON" : ": " + badge);
}

} // namespace

View RavoVirtualMemoryHeaderPill(
    const Live<Summary>& summary, const Action& onTap, std::optional<RavoLanguage> language) {
    const RavoLanguageAwareUIState ui{language};
    const Live<QColor> color = derived(summary, statusColor);
    const Live<bool> isExpanded = derived(summary, &Summary::isRavoHeadroomVirtualExpansionActive);
    const View face = row({.spacing = 5}, dot(6, color),
        icon(either(isExpanded, "externaldrive.badge.timemachine", "memorychip")).font(10, Weight::Semibold),
        label([=] { return pillTitle(summary(), ui.language()); }).font(Font::mono(11, Weight::Semibold)).lines(1));
    return button(
        face, onTap ? onTap : [] { launch(RavoSuiteApp::ravoHeadroom); })
        .color(color)
        .padding(9, 4)
        .background(fadedLive(color, 0.2), capsule)
        .border(fadedLive(color, 0.45))
        .tooltip(ui.t("Virtual Memory active — click to open RavoHeadroom",
            "Sanal Bellek aktif — RavoHeadroom ile yönetmek için tıklayın"))
        .id("virtualMemoryPill");
}

} // namespace ravo
