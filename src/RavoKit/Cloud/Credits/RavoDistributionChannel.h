#pragma once

// How the running app reached its user, which decides whether it may link to the web portal. Any thread.

#include "Platform/Base/Bundle.h"
#include "Platform/Base/EnumNames.h"

#include <QProcessEnvironment>

namespace ravo {

enum class RavoDistributionChannel { directWeb, appStore, googlePlay };

struct RavoDistributionChannelRow {
    RavoDistributionChannel value;
    const char* rawValue;
    /// Separated by spaces.
    const char* otherNames;
};

std::span<const RavoDistributionChannelRow> enumTable(RavoDistributionChannel);

/// Takes any of a channel's names, in any case.
std::optional<RavoDistributionChannel> parseDistributionChannel(const QString& name);

/// What the bundle says, or else the environment, or else the way the app was installed.
RavoDistributionChannel detectDistributionChannel(const Bundle& bundle, const QProcessEnvironment& environment,
    std::optional<bool> isSandboxed = {}, std::optional<bool> isAppStoreBuild = {});

/// The override, or else what is detected now.
RavoDistributionChannel currentDistributionChannel();
void setDistributionChannelOverride(std::optional<RavoDistributionChannel> channel);

inline bool allowsExternalWebTopUpLinks(RavoDistributionChannel channel) {
    return channel != RavoDistributionChannel::appStore;
}

inline bool allowsExternalPortalManagementLinks(RavoDistributionChannel channel) {
    return allowsExternalWebTopUpLinks(channel);
}

} // namespace ravo
