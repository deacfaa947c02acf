/*
 * Builds a badge that opens a sheet with the release history and the log, alone or beside a
 * feedback button. One shared flag joins the parts: a click on the badge sets it, the sheet is
 * shown by it, and the sheet's close action clears it.
 */
#include "RavoKit/UI/Version/RavoVersionBadgeButton.h"

#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/Design/RavoVersionBadge.h"
#include "RavoKit/UI/Feedback/RavoFeedbackButton.h"
#include "RavoKit/UI/Version/RavoVersionAndLogsView.h"

namespace ravo {

View RavoVersionBadgeButton::view() const {
    const auto isPresented = std::make_shared<Observable<bool>>();
    const RavoVersionAndLogsView details{.appName = appName,
        .version = version,
        .logger = logger ? *logger : RavoAppLogger::shared(appName),
        .palette = palette,
        .onClose = [isPresented] { isPresented->set(false); },
        .showSuiteMark = showSuiteMark,
        .hasAtmosphere = hasAtmosphere};
    // Captures the text itself, as this struct may be gone by the time the tooltip is asked for.
    const auto help = [detailed = version.detailedDisplay()] {
        return ravoFormat("Version {} — Click to view Release History & Logs",
            "Sürüm {} — Sürüm Geçmişi ve Logları görmek için tıklayın", detailed);
    };

    const View badge = button(RavoVersionBadge(version, showBuild), [isPresented] { isPresented->set(true); });
    if (!takesKeyboardFocus)
        badge.element().setFocusPolicy(Qt::NoFocus);
    std::vector controls{badge.radius(capsule).tooltip(help).id("versionBadge")};
    if (showFeedbackButton) {
        const RavoFeedbackButton feedback{.appName = appName,
            .version = version,
            .style = RavoFeedbackButtonStyle::compactIcon,
            .takesKeyboardFocus = takesKeyboardFocus};
        controls.push_back(feedback.view());
    }
    // The sheet is given the bare flag, so the row also gets a share in its ownership.
    return row({.spacing = 5}, controls)
        .sheet(*isPresented, [details] { return details.view().size(820, 560); })
        .keep(isPresented);
}

} // namespace ravo
