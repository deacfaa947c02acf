// What the studio's pages cost in frames and memory over 100,000 stored tracks.

#include "RavoKit/Design/RavoUnifiedTitlebar.h"
#include "RavoMusicApp/Views/Components/Accent.h"
#include "RavoMusicApp/Views/Studio/MainMusicStudioView.h"
#include "RavoMusicCore/Services/ArtworkDiskCache.h"
#include "support/Figures.h"
#include "support/core/TestProcess.h"
#include "support/player/TestPlayer.h"
#include "support/views/ViewDriver.h"

#include <QApplication>
#include <QBuffer>

#include <sys/wait.h>
#include <unistd.h>

using namespace ravo;

namespace {

constexpr int albumCount = 10'000;
constexpr int tracksPerAlbum = 10;
constexpr int coverCount = 500;
constexpr int frames = 200;

std::optional<QString> storeCover(int number) {
    QImage picture(600, 600, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(number % 360, 200, 120 + number / 360 * 60));
    QBuffer buffer;
    picture.save(&buffer, "JPEG");
    return ArtworkDiskCache::shared().store(buffer.data());
}

void storeLibrary() {
    std::vector<std::optional<QString>> covers;
    for (int number = 0; number < coverCount; ++number)
        covers.push_back(storeCover(number));
    TrackList tracks;
    for (int album = 0; album < albumCount; ++album) {
        AudioTrack track{.artist = formatText("Artist {}", album / 5),
            .album = formatText("Album {}", album),
            .duration = 240,
            .sampleRate = 96'000,
            .bitDepth = 24,
            .codec = AudioCodecKind::flac,
            .artworkCacheKey = covers[album % coverCount]};
        for (int number = 1; number <= tracksPerAlbum; ++number) {
            track.id = Uuid::createUuid();
            track.title = formatText("Song {} of album {}", number, album);
            track.url = FilePath(formatText("/music/{}/{}/{}.flac", track.artist, track.album, track.title));
            tracks.append(makeTrack(track));
        }
    }
    MusicLibraryStore().saveLibrary({.tracks = tracks});
}

void printFrameTime(const QString& name, const std::function<void(int frame)>& change) {
    const double total = millisecondsFor([&] {
        for (int frame = 0; frame < frames; ++frame) {
            change(frame);
            Binding::runPending();
            QApplication::processEvents();
        }
    });
    printFigure(name, total / frames, "ms", 16);
}

} // namespace

int main(int argc, char** argv) {
    const TestProcess process(argc, argv);
    // In a process of its own, so that making the library does not count as the player's memory.
    if (::fork() == 0) {
        storeLibrary();
        ::_exit(0);
    }
    ::wait(nullptr);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    ravoInstallTheme(playerPalette);

    TestPlayer player;
    MusicStudioViewModel& model = player.start();
    RavoUnifiedTitlebarWindow window(mainMusicStudioView(model, [] { return Menu(); }));
    window.resize(1240, 790);
    printFigure("Showing the window", millisecondsFor([&] { showWindow(window); }), "ms");
    printFigure("Resident memory at the start", memoryMegabytes("VmRSS"), "MB");

    using enum MusicSidebarDestination::Page;
    for (const auto& [page, list] : {std::pair(allTracks, "tracks"), {albums, "albums"}, {artists, "artists"}}) {
        model.setSelectedDestination(page);
        player.settle();
        processEvents();
        CellView& cells = findCells(window, list);
        printFrameTime(formatText("Frame of scrolling {}", list), [&](int frame) { cells.scrollTo(frame * 90); });
    }

    model.setSelectedDestination(batchTagEditor);
    player.settle();
    processEvents();
    printFigure(
        "Selecting the whole library", millisecondsFor([&] { click(findView(window, "selectAllLibrary")); }), "ms");
    click(findView(window, "tag.genre"));
    printFrameTime("Frame of typing a tag", [](int) { typeText("a"); });
    printFigure("Resident memory after every page", memoryMegabytes("VmRSS"), "MB", 200);
}
