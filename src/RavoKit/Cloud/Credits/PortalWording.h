#pragma once

// How texts refer to the web portal. Any thread.

#include "RavoKit/Cloud/Credits/RavoCreditsAccountManager.h"
#include "RavoKit/Cloud/Credits/RavoDistributionChannel.h"

#include <QUrl>

namespace ravo {

inline bool mayNamePortal() {
    return allowsExternalPortalManagementLinks(currentDistributionChannel());
}

inline QString portalHost() {
    return QUrl(RavoCreditsAccountManager::defaultPortalURL()).host();
}

} // namespace ravo
