/*
 * Pins down what is masked in a message, how an entry looks on disk and comes back, and how old
 * files give way to new ones. One test uses the logger shared under an app name, which writes
 * below the home folder, while the rotation test builds its own over a temporary folder.
 */
#include "Platform/Base/Files.h"
#include "Platform/Base/UserFolders.h"
#include "RavoKit/Utilities/RavoAppLogger.h"
#include "support/core/Testing.h"

namespace ravo {
namespace {

using testing::MatchesRegex;

TEST(RavoAppLogger, MasksSecrets) {
    // Near misses stand beside the hits: eight characters after Bearer are masked and seven are
    // not, and the sk- inside task- does not start a key.
    const std::pair<QString, QString> cases[] = {{"Bearer abcdefgh!", "Bearer [REDACTED]!"},
        {"Bearer abcdefg", "Bearer abcdefg"}, {"key sk-0123456789 x", "key [REDACTED_KEY] x"},
        {"task-0123456789", "task-0123456789"}, {"AIza0123456789abcdef", "[REDACTED_KEY]"},
        {"API-Key : x1, password=p;q", "API-Key : [REDACTED], password=[REDACTED];q"}};
    for (const auto& [message, masked] : cases)
        EXPECT_EQ(RavoAppLogger::redactSecrets(message), masked);
}

TEST(RavoAppLogger, WritesLinesThatItReadsBack) {
    RavoAppLogger& logger = RavoAppLogger::shared("Ravo Music");
    const FilePath file = homeDirectory() / ".local/share/Quenlo/Ravo Music/logs/ravo-music.log";
    logger.warn("a/b token=1", "io");
    EXPECT_THAT(readFile(file).toStdString(),
        MatchesRegex(
            R"(\{"build":"110","category":"io","id":"[0-9A-F-]{36}","level":"warn","message":"a\\/b token=\[REDACTED\]","timestamp":"[0-9T:-]{19}\.[0-9]{3}Z","version":"1.1.0"\}.)"));

    // Neither this line, which is not JSON, nor the info entry may turn up in the export below,
    // which asks for warn and above.
    File::openForAppending(file).write("damaged\n");
    logger.info("chatter", "io");
    logger.error("last", "io");
    EXPECT_EQ(logger.recentEntries(1).at(0).message, "last");
    EXPECT_THAT(logger.exportPlainText(9, RavoLogLevel::warn).toStdString(),
        MatchesRegex("[^\n]* .WARN. .v1.1.0#110. .io. a/b[^\n]*\n[^\n]* .ERROR. [^\n]* last"));
}

TEST(RavoAppLogger, RotatesAndClears) {
    const TemporaryFolder folder;
    RavoAppLogger logger("App", folder.path(), 0, 2);
    for (const char letter : {'a', 'b', 'c', 'd'})
        logger.info(QString(5000, letter), "test");

    // Four messages leave three files: a has been dropped and b has moved to app.log.2. Of the
    // three that survive, recentEntries finds one, as it does not reach into the rotated files.
    EXPECT_EQ(listDirectory(folder.path()).size(), 3);
    EXPECT_TRUE(readFile(folder / "app.log.2").contains("bbbbbbbbbbbbbbbb"));
    EXPECT_EQ(logger.recentEntries(9).size(), 1);
    logger.clear();
    EXPECT_TRUE(listDirectory(folder.path()).empty());
    // The folder given here is a plain file, so no log can be made below it, and logging has to
    // swallow that.
    EXPECT_NO_THROW(RavoAppLogger("App", folder.write("file", "")).error("nowhere to go", "test"));
}

} // namespace
} // namespace ravo
