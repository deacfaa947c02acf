#include "Platform/Base/Files.h"
#include "Platform/Views/Clipboard.h"
#include "RavoKit/Design/RavoDesign.h"
#include "RavoKit/UI/Version/RavoVersionAndLogsView.h"
#include "RavoKit/UI/Version/RavoVersionBadgeButton.h"
#include "support/core/Testing.h"
#include "support/loopback/RecordingBrowser.h"
#include "support/views/ViewDriver.h"

#include <QApplication>

namespace ravo {
namespace {

using namespace testing;

class VersionViews : public Test {
protected:
    void show(const View& view) { window = showView(view.fill(), {1000, 700}); }
    void press(const QString& id) const { click(findView(*window, id)); }
    std::vector<Element*> entries() const { return findViews(*window, "logEntry"); }

    const RavoAppVersion version{"2.3.4", "234"};
    TemporaryFolder folder;
    RavoAppLogger logger{"Sample", folder.path()};
    std::unique_ptr<Surface> window;
};

TEST_F(VersionViews, TheLogIsFilteredCopiedAndCleared) {
    logger.warn("Oldest", "disk");
    for (int number = 0; number < 130; ++number)
        logger.info(QString::number(number), "scan");
    show(RavoVersionAndLogsView{"Sample", version, logger, RavoProductPalette::deepEmerald}.view());
    ASSERT_THAT(entries(), SizeIs(120));
    EXPECT_THAT(shownTexts(*entries().front()), IsSupersetOf({"INFO", "[scan]", "129"}));

    press("copyLog");
    EXPECT_EQ(clipboardText().count(u'\n'), 130);
    EXPECT_THAT(shownTexts(*window), Contains("Copied"));

    click(findText(*window, "WARN+"));
    logger.error("Newest", "disk");
    EXPECT_THAT(entries(), SizeIs(1));
    press("refreshLog");
    EXPECT_THAT(entries(), SizeIs(2));

    press("clearLog");
    EXPECT_FALSE(fileExists(logger.currentLogFileURL()));
    EXPECT_THAT(shownTexts(*window), Contains("No runtime log entries match the filter yet."));
}

// An empty log is a stop for Tab, where a reader hears that it is empty; as an entry comes, the focus stays in the log,
// where it went to the top of the window, and the arrows reach the entry.
TEST_F(VersionViews, AnEmptyLogIsAStopForTabThatKeepsTheFocusAsAnEntryComes) {
    logger.info("Started", "app");
    show(RavoVersionAndLogsView{"Sample", version, logger, RavoProductPalette::deepEmerald}.view());
    click(findText(*window, "ERROR"));
    ASSERT_THAT(entries(), IsEmpty());
    findView(*window, "clearLog").setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Tab);
    const auto focusName = [] {
        QWidget* focus = QApplication::focusWidget();
        return focus ? QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(focusName(), "No runtime log entries match the filter yet.");

    logger.error("Newest", "disk");
    press("refreshLog");
    ASSERT_THAT(entries(), SizeIs(1));
    EXPECT_EQ(focusName(), "Rotating Runtime Logs");
    pressKey(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), entries().front());
}

/// The bytes that this process has read from files so far.
std::int64_t bytesRead() {
    for (const QByteArray& line : readFile(FilePath("/proc/self/io")).split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    ADD_FAILURE() << "The kernel says nothing of what this process read";
    return 0;
}

// The log and the release history are there as the view is built, so that a reader is told neither of an empty log
// nor of each entry and release a turn after the page shows. As it first shows, the log that the build has just read
// is not read again on the main thread; each time it shows after that, it has what the log has had since: a new
// entry, a rotation, or a clear from another view of the same log, as the version sheet's Clear.
TEST_F(VersionViews, TheLogComesWithTheViewAndIsReadAgainAsItShowsWhereItHasChanged) {
    RavoAppLogger rotating("Sample", folder.path() / "rotating", 300'000);
    for (int number = 0; number < 120; ++number)
        rotating.info(QString::number(number) + QString(2000, u'x'), "scan");
    const std::int64_t logSize = fileStatus(rotating.currentLogFileURL())->size;
    RavoReleaseLogRecord fallback;
    fallback.summary = "First";
    window = std::make_unique<Surface>(
        RavoVersionAndLogsView{"Sample", version, rotating, RavoProductPalette::deepEmerald, {fallback}}.view().fill());
    EXPECT_THAT(window->findChildren<Element*>("logEntry"), SizeIs(120));
    EXPECT_THAT(window->findChildren<Element*>("release"), SizeIs(1));
    window->resize(1000, 700);
    const std::int64_t beforeShowing = bytesRead();
    showWindow(*window);
    processEvents();
    EXPECT_LT(bytesRead() - beforeShowing, logSize / 2);

    const auto newest = [&] { return entries().empty() ? QStringList() : shownTexts(*entries().front()); };
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<void()> expectShown;
    };
    for (const auto& [name, change, expectShown] : {
             Case{"nothing", [] {}, [&] { EXPECT_THAT(entries(), SizeIs(120)); }},
             Case{"a new entry", [&] { rotating.warn("Again", "app"); },
                 [&] {
                     EXPECT_THAT(entries(), SizeIs(120));
                     EXPECT_THAT(newest(), Contains("Again"));
                 }},
             Case{"a rotation",
                 [&] {
                     for (int number = 0; number < 40; ++number)
                         rotating.info(QString(2000, u'y'), "scan");
                     rotating.warn("Rotated", "app");
                 },
                 [&] {
                     EXPECT_THAT(entries().size(), AllOf(Gt(1U), Lt(40U)));
                     EXPECT_THAT(newest(), Contains("Rotated"));
                 }},
             Case{"a clear elsewhere", [&] { rotating.clear(); },
                 [&] {
                     EXPECT_THAT(entries(), IsEmpty());
                     EXPECT_THAT(shownTexts(*window), Contains("No runtime log entries match the filter yet."));
                 }},
         }) {
        SCOPED_TRACE(name);
        window->hide();
        change();
        const std::int64_t beforeShowingAgain = bytesRead();
        showWindow(*window);
        processEvents();
        expectShown();
        // Nothing to read where nothing has changed.
        if (name == std::string_view("nothing")) {
            EXPECT_LT(bytesRead() - beforeShowingAgain, logSize / 2);
        }
    }
}

// The release history is a list of releases, as the log is of entries: Tab stops at it once, after the version card,
// and the arrows walk the releases, each heard by what it shows.
TEST_F(VersionViews, TheReleaseHistoryIsAListThatTabReachesAndTheArrowsWalk) {
    std::vector<RavoReleaseLogRecord> fallback(2);
    fallback[0].summary = "Second";
    fallback[1].summary = "First";
    show(RavoVersionAndLogsView{"Sample", version, logger, RavoProductPalette::deepEmerald, fallback}.view());
    const std::vector<Element*> releases = findViews(*window, "release");
    ASSERT_THAT(releases, SizeIs(2));
    QWidget* list = releases.front()->parentWidget();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->role(), QAccessible::List);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), "Release History (CHANGELOG)");
    EXPECT_THAT(QAccessible::queryAccessibleInterface(releases.back())->text(QAccessible::Name).toStdString(),
        HasSubstr("First"));

    findView(*window, "feedback").setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), releases.front());
    pressKey(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), releases.back());
    pressKey(Qt::Key_Tab);
    EXPECT_FALSE(list->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(VersionViews, FallbackReleasesShowOnlyForAnAppWithoutHistoryAndFollowTheLanguage) {
    RavoReleaseLogRecord fallback;
    fallback.summary = "First";
    fallback.details = {"One", "Two"};
    fallback.detailsI18n["tr"] = {"Bir"};

    show(RavoVersionAndLogsView{"RavoMusic", version, logger, RavoProductPalette::deepEmerald, {fallback}}.view());
    EXPECT_TRUE(hasView(*window, "release"));
    EXPECT_THAT(shownTexts(*window), Not(Contains("First")));

    show(RavoVersionAndLogsView{"Sample", version, logger, RavoProductPalette::deepEmerald, {fallback}}.view());
    EXPECT_THAT(shownTexts(findView(*window, "release")), IsSupersetOf({"First", "• One", "• Two"}));
    RavoLanguage::setCurrent(RavoLanguage::tr);
    processEvents();
    EXPECT_THAT(shownTexts(findView(*window, "release")), AllOf(Contains("• Bir"), Not(Contains("• One"))));
}

TEST_F(VersionViews, TheBadgeOpensAFreshSheetEachTimeAndItsNeighbourTheFeedbackPage) {
    const RecordingBrowser browser;
    logger.info("Started", "app");
    show(RavoVersionBadgeButton{.appName = "Sample", .version = version, .logger = &logger, .showFeedbackButton = true}
             .view());
    EXPECT_THAT(shownTexts(*window), ElementsAre("v2.3.4"));
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Space);
    EXPECT_FALSE(hasView(*window, "closeVersion"));

    press("versionBadge");
    click(findText(*window, "ERROR"));
    EXPECT_THAT(entries(), IsEmpty());
    pressKey(Qt::Key_Escape);
    press("versionBadge");
    EXPECT_THAT(entries(), SizeIs(1));
    press("closeVersion");

    press("feedback");
    ASSERT_TRUE(eventually([&] { return !browser.opened().isEmpty(); }));
    ASSERT_THAT(browser.opened(), SizeIs(1));
    EXPECT_THAT(browser.opened().first().toStdString(), AllOf(HasSubstr("2.3.4"), HasSubstr("feature")));
}

} // namespace
} // namespace ravo
