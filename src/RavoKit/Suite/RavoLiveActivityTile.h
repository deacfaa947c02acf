#pragma once

#include "RavoKit/Suite/RavoSuiteApp.h"
#include "RavoKit/Suite/Status/LiveRecord.h"

// The card that any of the suite's apps shows about what it is doing, as a value. Any thread.

namespace ravo {

/// A small card about what an app is doing, in one shape for all apps.
struct RavoLiveActivityTile {
    enum class Tone { neutral, active, success, warning, danger };

    RavoSuiteApp app{};
    WholeSecondDate timestamp;
    std::int32_t senderPID = 0;
    QString titleEN;
    QString titleTR;
    QString primaryMetric;
    std::optional<QString> secondaryMetric;
    std::optional<double> progress;
    /// Left empty, it becomes the app's own symbol.
    QString symbolName;
    Tone tone = Tone::neutral;
    /// Higher comes first.
    std::int64_t priority = 0;

    RavoLiveActivityTile normalized() const {
        auto tile = *this;
        if (progress)
            tile.progress = within(*progress, 0, 1);
        if (symbolName.isEmpty())
            tile.symbolName = ravo::symbolName(app);
        return tile;
    }

    static constexpr auto jsonFields() {
        using Self = RavoLiveActivityTile;
        return std::tuple{
            jsonField("app", &Self::app),
            jsonField("timestamp", &Self::timestamp),
            jsonField("senderPID", &Self::senderPID),
            jsonField("titleEN", &Self::titleEN),
            jsonField("titleTR", &Self::titleTR),
            jsonField("primaryMetric", &Self::primaryMetric),
            jsonField("secondaryMetric", &Self::secondaryMetric),
            jsonField("progress", &Self::progress),
            jsonField("symbolName", &Self::symbolName),
            jsonField("tone", &Self::tone),
            jsonField("priority", &Self::priority),
        };
    }
    friend bool operator==(const RavoLiveActivityTile&, const RavoLiveActivityTile&) = default;
};

inline std::span<const EnumName<RavoLiveActivityTile::Tone>> enumTable(RavoLiveActivityTile::Tone) {
    using enum RavoLiveActivityTile::Tone;
    static constexpr EnumName<RavoLiveActivityTile::Tone> tones[] = {
        {neutral, "neutral"}, {active, "active"}, {success, "success"}, {warning, "warning"}, {danger, "danger"}};
    return tones;
}

} // namespace ravo
