/*
 * Works out through which channel the app was distributed. An override set at run time wins;
 * without one, each call to currentDistributionChannel detects the channel afresh from the main
 * bundle and the system environment. The channel table serves both for parsing names and as the
 * storage that the override points into.
 */
#include "RavoKit/Cloud/Credits/RavoDistributionChannel.h"

#include <atomic>

namespace ravo {
namespace {

using enum RavoDistributionChannel;

constexpr RavoDistributionChannelRow channels[] = {
    {directWeb, "direct_web", "direct web dmg standalone"},
    {appStore, "app_store", "appstore mas ios_app_store apple"},
    {googlePlay, "google_play", "play_store play android"},
};

// Null means no override. Otherwise it points to a row of the constant table, which lives as long
// as the program, so a reader needs no lock.
std::atomic<const RavoDistributionChannelRow*> runtimeOverride = nullptr;

} // namespace

std::span<const RavoDistributionChannelRow> enumTable(RavoDistributionChannel) {
    return channels;
}

// " MAS " is trimmed and lowered to "mas", one of the other names of appStore. Only whole words
// match, and an empty name matches nothing.
std::optional<RavoDistributionChannel> parseDistributionChannel(const QString& name) {
    const QString word = name.trimmed().toLower();
    for (const auto& row : channels) {
        if (word == row.rawValue || QString(row.otherNames).split(u' ').contains(word))
            return row.value;
    }
    return std::nullopt;
}

RavoDistributionChannel detectDistributionChannel(const Bundle& bundle, const QProcessEnvironment& environment,
    std::optional<bool> isSandboxed, std::optional<bool> isAppStoreBuild) {
    // A name that can't be parsed doesn't end the search: an unknown word in the bundle still lets
    // the environment decide.
    for (const QString& name :
        {bundle.infoText("RavoDistributionChannel").value_or(""), environment.value("RAVO_DISTRIBUTION_CHANNEL")}) {
        if (const auto channel = parseDistributionChannel(name))
            return *channel;
    }
    // Both signs are needed, so a sandboxed app without a receipt counts as directWeb. An argument
    // that is given replaces the matching check. googlePlay can't come out of this step, only out
    // of a name.
    const bool isFromStore = isSandboxed.value_or(environment.contains("APP_SANDBOX_CONTAINER_ID"))
        && isAppStoreBuild.value_or(bundle.resource("store-receipt").has_value());
    return isFromStore ? appStore : directWeb;
}

RavoDistributionChannel currentDistributionChannel() {
    const auto* row = runtimeOverride.load();
    return row ? row->value : detectDistributionChannel(Bundle::main(), QProcessEnvironment::systemEnvironment());
}

void setDistributionChannelOverride(std::optional<RavoDistributionChannel> channel) {
    runtimeOverride = channel ? &rowOf(*channel) : nullptr;
}

} // namespace ravo
