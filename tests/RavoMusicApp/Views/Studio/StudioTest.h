/*
 * Drives the studio window as a user would, by clicks and typed text, and reads back what the page
 * and the model show. A test writes its music first and then calls open(), which starts the player
 * and builds the window over it. The helpers that look up views or rows need that window, so they
 * cannot run earlier. press(), goTo() and search() settle before they return, while
 * createPlaylist() does not.
 */
#pragma once

#include "Platform/Base/Files.h"
#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "RavoMusicApp/Views/Studio/MainMusicStudioView.h"
#include "support/player/TestPlayer.h"
#include "support/views/ViewDriver.h"

namespace ravo {

using namespace testing;

/// The studio window over a player whose library is what the test has written to ~/Music.
class StudioTest : public Test {
protected:
    void open() {
        const auto mainMenu = [] { return Menu{{"Quit"}}; };
        window = std::make_unique<RavoUnifiedTitlebarWindow>(mainMusicStudioView(player.start(), mainMenu));
        window->resize(1240, 790);
        showWindow(*window);
    }

    MusicStudioViewModel& model() const { return *player.model; }
    Element& view(const QString& id) const { return findView(*window, id); }
    bool has(const QString& id) const { return hasView(*window, id); }
    CellView& cells(const QString& id) const { return findCells(*window, id); }
    QStringList pageTexts() const { return shownTexts(view("workspace")); }
    QStringList displayed() const { return titlesOf(model().displayedTracks()); }
    QStringList queue() const { return titlesOf(model().playQueue()); }

    // A title that is not displayed gives row -1, and of two equal titles the first is taken.
    Spot rowOf(const QString& title, const QString& hitArea = {}) const {
        return cellSpot(cells("tracks"), static_cast<int>(displayed().indexOf(title)), hitArea);
    }

    void settle() {
        player.settle();
        processEvents();
    }

    /// Clicks, and waits for the job that this starts.
    void press(const QString& id) {
        click(view(id));
        settle();
    }

    void goTo(const QString& destination) {
        click(findText(view("sidebar"), destination));
        settle();
    }

    void search(const QString& query) {
        replaceText(view("search"), query);
        // The test's clock moves on by a second, so that work timed to follow the typing within it
        // falls due without a real wait.
        player.clock.advance(Seconds(1));
        settle();
    }

    void createPlaylist(const QString& name) {
        click(view("newPlaylist"));
        typeText(name);
        pressKey(Qt::Key_Return);
    }

    static FilePath music(const char* name) { return MusicAppConfig::defaultMusicFolderPath() / name; }

    static FilePath writePicture(const FilePath& path, const QColor& color) {
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(color);
        EXPECT_TRUE(picture.save(path.text()));
        return path;
    }

    // Declared before the window, so that the window and its view are destroyed while the player
    // still exists.
    TestPlayer player;
    std::unique_ptr<Surface> window;
};

} // namespace ravo
