/*
 * Formats amounts and percentages for the suite's widgets and keeps commands running independently
 * of the view that asked.
 */
#include "RavoKit/UI/Suite/SuiteViewParts.h"

#include "Platform/Base/Numbers.h"
#include "RavoKit/Utilities/RavoByteFormatter.h"

namespace ravo {

QString byteRatioText(std::int64_t part, std::int64_t whole) {
    return RavoByteFormatter::format(part) + " / " + RavoByteFormatter::format(whole);
}

QString percentText(double percent) {
    // Expects 0 to 100, not a fraction: 12.6 gives "13%".
    return formatText("{}%", saturatingCast<std::int64_t>(std::round(percent)));
}

void executeSuiteCommand(const RavoSuiteCommand& command, std::function<void(const RavoSuiteCommandResult&)> done) {
    // Static, so a running command belongs to no view and does not end with one.
    static TaskGroup running;
    running.add(RavoSuiteCommandBus::shared().execute(command, std::move(done)));
}

} // namespace ravo
