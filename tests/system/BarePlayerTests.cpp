/*
 * Checks that the player runs on a bare system and which libraries the built programs ask for.
 */
#include "support/running/RunningPlayer.h"

namespace ravo {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(BarePlayer, RunsWithoutDisplayBusOrSoundAndSaysWhatItCannotDo) {
    const RunningPlayer player({writeSong("A.flac").text()});
    EXPECT_TRUE(eventually([] {
        // Only the newest error is looked at, so a later one of another category would hide it.
        const auto errors = RavoAppLogger::shared("RavoMusic").recentEntries(1, RavoLogLevel::error);
        return !errors.empty() && errors[0].category == "audio";
    }));
    EXPECT_EQ(RunningPlayer().awaitExit(), 1);
}

TEST(Programs, LoadOnlyTheLibrariesThatTheyCall) {
    const auto needs = [](const char* program) {
        // This lists the libraries a program names itself, not those that its libraries load in
        // turn.
        return runTool("readelf", {"-d", builtProgram(program).text()}).toStdString();
    };
    for (const char* library : {"libsecret", "libtesseract", "libopencv"})
        EXPECT_THAT(needs("RavoMusic") + needs("ravomusic"), Not(HasSubstr(library)));
    EXPECT_THAT(needs("RavoMusic"), HasSubstr("libQt6Widgets"));
    EXPECT_THAT(needs("ravomusic"), Not(HasSubstr("libQt6Gui")));
}

} // namespace
} // namespace ravo
