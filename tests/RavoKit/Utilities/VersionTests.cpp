/*
 * Covers reading a version from a bundle, parsing and raising it, filtering and translating a
 * release log, and mapping loose names to an app. Two of these meet in the first test: the newest
 * bundled release record has to carry the current version, so raising one without the other fails
 * there.
 */
#include "RavoKit/Utilities/RavoAppIdentity.h"
#include "RavoKit/Utilities/RavoAppVersion.h"
#include "RavoKit/Utilities/RavoReleaseLog.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

TEST(RavoAppVersion, ComesFromTheBundleOrTheFallbacks) {
    const TemporaryFolder folder;
    // A blank version counts as absent and gives way to 1.0.0, while the build number is merely
    // trimmed.
    folder.write("Info.json", R"({"CFBundleShortVersionString":"  ","CFBundleVersion":" 57 "})");
    EXPECT_EQ(RavoAppVersion::current(Bundle(folder.path())).detailedDisplay(), "v1.0.0 (57)");
    EXPECT_EQ(RavoReleaseLogReader::loadBundled("ravomusic").at(0).toVersion, RavoAppVersion::current().shortVersion);
}

TEST(RavoSemVer, ParsesThreePlainNumbersOnly) {
    for (const QString text : {" V1.2.3\n", "+01.2.3"})
        EXPECT_EQ(RavoSemVer::parsing(text), RavoSemVer(1, 2, 3));
    for (const QString text : {"vv1.2.3", "1.2", "1.2.3.4", "1..3", "-1.2.3", "1.2.3-beta"})
        EXPECT_THROW(RavoSemVer::parse(text), RavoSemVerError) << text.toStdString();
}

TEST(RavoSemVer, AllowsOneStepOfTheRequestedKind) {
    using enum RavoVersionBumpKind;
    // Turns both outcomes into text, so that accepted and refused steps from 1.2.3 are compared in
    // the same way.
    const auto verdict = [](const QString& to, RavoVersionBumpKind kind) -> QString {
        try {
            RavoSemVer::validateTransition({1, 2, 3}, RavoSemVer::parse(to), kind);
            return "ok";
        } catch (const RavoSemVerError& error) {
            return error.what();
        }
    };
    EXPECT_EQ(verdict("1.2.3", build), "ok");
    EXPECT_EQ(verdict("2.0.0", major), "ok");
    EXPECT_EQ(verdict("1.1.9", build), "Version downgrade blocked: 1.2.3 -> 1.1.9.");
    // Raising the minor number by one is not enough while the patch stands at 5.
    EXPECT_EQ(verdict("1.3.5", minor), "Transition 1.2.3 -> 1.3.5 does not match requested 'minor' bump.");
    EXPECT_TRUE(verdict("1.2.5", patch).startsWith("Multi-step"));
}

TEST(RavoReleaseLog, ListsOneAppNewestFirstInTheNearestLanguage) {
    const TemporaryFolder folder;
    // The second line is not JSON and the third belongs to another app, so two records remain, the
    // later line first.
    const FilePath file = folder.write("log", R"({"app":"ravomusic"}
not json
{"app":"Other"}
{"app":"RavoMusic","summary":"base","details":["d"],"summary_i18n":{"tr":"","en":"en","pt-BR":"br"},"details_i18n":{"tr":[]}})");
    const auto records = RavoReleaseLogReader::load(file, "RAVOMUSIC");
    ASSERT_EQ(records.size(), 2);
    // An empty Turkish text counts as missing, and English comes before the base summary.
    EXPECT_EQ(records[0].localizedSummary(RavoLanguage::tr), "en");
    EXPECT_EQ(records[0].localizedSummary(RavoLanguage::ptPT), "br");
    // There are no English details to turn to, so the empty Turkish list falls through to the base
    // ones.
    EXPECT_EQ(records[0].localizedDetails(RavoLanguage::tr), QStringList{"d"});
    EXPECT_EQ(records[1].id(), "-ravomusic-1.0.0-100");
}

TEST(RavoAppIdentity, ResolvesLooseNames) {
    for (const QString name : {"com.quenlo.ravomusic.", "Ravo Music", "ravo-music"})
        EXPECT_EQ(resolveAppIdentity(name), RavoAppIdentity::ravoMusic);
    EXPECT_EQ(resolveAppIdentity("Pix Peek And Wipe"), RavoAppIdentity::pixWipe);
    EXPECT_FALSE(resolveAppIdentity("com.quenlo.ravomusic.agent"));
    EXPECT_FALSE(resolveAppIdentity("..."));
    EXPECT_EQ(currentAppIdentity(), RavoAppIdentity::ravoMusic);
    // Decoding is stricter than resolveAppIdentity: even the enumerator's own spelling is refused.
    EXPECT_THROW(decodeJson<RavoAppIdentity>(R"("ravoMusic")"), JsonError);
}

} // namespace
} // namespace ravo
