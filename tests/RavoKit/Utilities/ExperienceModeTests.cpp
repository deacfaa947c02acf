/*
 * Runs one table of modes and offers through both next and clamped, so that each row fixes the
 * wrap-around and the fallback together.
 */
#include "RavoKit/Utilities/RavoExperienceMode.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

TEST(ExperienceMode, StepsThroughAndStaysWithinTheOfferedModes) {
    using enum RavoExperienceMode;
    // With nothing offered, clamped gives easy even for ultra, whereas an offer of easy and pro
    // brings ultra down to pro.
    const struct {
        RavoExperienceMode mode;
        std::vector<RavoExperienceMode> offered;
        RavoExperienceMode following, nearest;
    } cases[] = {
        {easy, {}, pro, easy},
        {ultra, {}, easy, easy},
        {ultra, {easy, pro}, easy, pro},
        {pro, {easy, pro, ultra}, ultra, pro},
        {ultra, {easy, pro, ultra}, easy, ultra},
        {pro, {ultra}, ultra, ultra},
    };
    for (const auto& [mode, offered, following, nearest] : cases) {
        EXPECT_EQ(next(mode, offered), following) << rawValue(mode).toStdString() << " of " << offered.size();
        EXPECT_EQ(clamped(mode, offered), nearest) << rawValue(mode).toStdString() << " of " << offered.size();
    }
}

} // namespace
} // namespace ravo
