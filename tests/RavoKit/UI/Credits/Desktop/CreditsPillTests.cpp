#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/UI/Credits/RavoCreditsHeaderPill.h"
#include "support/cloud/ScriptedCloud.h"
#include "support/core/Testing.h"
#include "support/views/ViewDriver.h"

namespace ravo {
namespace {

void clickWithPointer(const QWidget& view) {
    const QPoint point = view.mapToGlobal(view.rect().center());
    runTool("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

// On a real display the click that closes a popup can go on to the control beneath it.
TEST(CreditsPill, TheClickThatClosesTheWalletDoesNotOpenItAgain) {
    ScriptedCloud cloud;
    bool wasAsidePressed = false;
    const View pill = RavoCreditsHeaderPill(cloud.credits, RavoGlassTokens::accentCyan);
    const View aside = button(label("Aside"), [&] { wasAsidePressed = true; });
    const auto window = showView(column({}, aside, pill));

    clickWithPointer(pill.element());
    ASSERT_TRUE(eventually([&] { return hasView(*window, "wallet"); }));
    clickWithPointer(pill.element());
    ASSERT_TRUE(eventually([&] { return !hasView(*window, "wallet"); }));

    // Input arrives in order, so a wallet that had opened again would take this key.
    aside.element().setFocus();
    runTool("xdotool", {"key", "space"});
    EXPECT_TRUE(eventually([&] { return wasAsidePressed; }));
    EXPECT_FALSE(hasView(*window, "wallet"));
}

} // namespace
} // namespace ravo
