#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Cloud/Credits/RavoCreditsAccountStore.h"

namespace ravo {

/// The wallet that opens from the credits pill: the balance, the app's budget and the account's actions, or the ways
/// to sign in. Without a language it follows the interface's. The store must outlive it. Main thread only.
View RavoCreditsWalletPopover(
    RavoCreditsAccountStore& store, const QColor& accentColor, std::optional<RavoLanguage> language = {});

} // namespace ravo
