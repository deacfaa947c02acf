#pragma once

#include "RavoKit/UI/Credits/RavoCreditsWalletPopover.h"

namespace ravo {

/// The balance and the account's health at a glance, for a header bar; a click opens the wallet. Without a language
/// it follows the interface's. The store must outlive it. Main thread only.
View RavoCreditsHeaderPill(
    RavoCreditsAccountStore& store, const QColor& accentColor, std::optional<RavoLanguage> language = {});

} // namespace ravo
