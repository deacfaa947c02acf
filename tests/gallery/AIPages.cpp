/*
 * Adds gallery pages that show the AI settings card beside the credits pill, one for each state of
 * the account. Each page builds its own Host, a scripted cloud plus the settings that the card
 * edits. Once the page is on screen, its prepare step finds that host through shownHost, lets it
 * settle and clicks through a list of view ids. Building therefore has to come before preparing.
 */
#include "RavoKit/UI/AI/RavoAIUnifiedSettingsCard.h"
#include "RavoKit/UI/Credits/RavoCreditsHeaderPill.h"
#include "gallery/Gallery.h"
#include "support/cloud/ScriptedCloud.h"
#include "support/views/ViewDriver.h"

namespace ravo {
namespace {

/// What an app that shows these views would own.
struct Host : ScriptedCloud {
    Observable<RavoAIConfig> config{RavoAIConfig{.provider = RavoAIProvider::quenloCredits}};
    Observable<bool> hasKey;
};

// The host of the page built last. It is weak so that the view alone decides how long the host
// lives; prepare locks it without a check and needs that view to be still there.
std::weak_ptr<Host> shownHost;

View hostView(const std::optional<RavoCreditAccountProfile>& account) {
    const auto host = std::make_shared<Host>();
    shownHost = host;
    // Without an account the host is never connected, which gives the signed-out page.
    if (account)
        host->connect(*account);
    const QColor accent = accentColor(RavoProductPalette::deepEmerald);
    const RavoAIUnifiedSettingsCard card{host->config, host->hasKey, [host](const QString&) { host->hasKey.set(true); },
        [host] { host->hasKey.set(false); }, [] {}, accent, std::nullopt, host->credits, host->catalog};
    const View pill = layers(RavoCreditsHeaderPill(host->credits, accent)).width(380).padding(0, 20);
    // The card and the pill work on members of the host, so the view keeps it alive.
    return row({.spacing = 0, .align = Align::Top}, pill, scroll(card.view().padding(20))).keep(host);
}

GalleryPage accountPage(const QString& name, std::optional<RavoCreditAccountProfile> account, QStringList clicks) {
    const auto prepare = [clicks](QWidget& window) {
        shownHost.lock()->settle();
        // Each id is looked up only when its turn comes, so a click may open the part that holds
        // the next one. The order of the ids matters for that reason.
        for (const QString& id : clicks)
            click(findView(window, id));
    };
    return {name, [account] { return hostView(account); }, prepare};
}

const GalleryPage signedOut = accountPage("AI Signed Out", {}, {"otherSignIns", "enterConnectionCode", "creditsPill"});
const GalleryPage healthy = accountPage("AI Healthy", healthyAccount(), {"creditsPill"});
const GalleryPage low = accountPage("AI Low Balance", lowAccount(), {"spendingLimits", "editCaps", "creditsPill"});
const GalleryPage overBudget = accountPage("AI Over Budget", overBudgetAccount(), {"creditsPill", "editCaps"});
// What the folded sections hold.
const GalleryPage models =
    accountPage("AI Models", healthyAccount(), {"allModels", "category.installed", "ollama/llama3.2"});
const GalleryPage ownKey = accountPage("AI Own Key", healthyAccount(), {"ownKey", "openAI", "advanced", "modelId"});

} // namespace
} // namespace ravo
