/*
 * Puts songs into the test's music folder and drives a view model over them in the test's own
 * process. `start` is `launch` followed by `settle`, so a test that calls `launch` alone sees the
 * model while it may still be busy.
 */
#include "support/player/TestPlayer.h"

#include "Platform/Base/Files.h"

namespace ravo {

FilePath writeSong(const FilePath& name, const QStringList& tags, const TestSound& sound) {
    const FilePath path = MusicAppConfig::defaultMusicFolderPath() / name;
    createDirectories(path.parent());
    // The default title comes first, so that a "title=B" among the tags follows it and takes its
    // place.
    QStringList options{"-metadata", "title=" + name.stem().text()};
    for (const QString& tag : tags)
        options << "-metadata" << tag;
    return sound.write(path, options);
}

void TestPlayer::launch() {
    // The old model goes before the new one opens the same store. It owned the old sink, so `sink`
    // is good only until the next launch.
    model.reset();
    auto recording = std::make_unique<RecordingSink>();
    sink = recording.get();
    // `choose` is looked up at each request, so a test may replace it after the launch. The lambda
    // holds `this`, so the player must stay where it is.
    model = std::make_unique<MusicStudioViewModel>([this](const FileRequest& request) { return choose(request); },
        std::move(recording), MusicLibraryStore::defaultDirectory(), clock);
}

MusicStudioViewModel& TestPlayer::start() {
    launch();
    settle();
    return *model;
}

void TestPlayer::settle() {
    EXPECT_TRUE(eventually([this] { return !model->isBusy(); }));
}

void TestPlayer::awaitSound() {
    EXPECT_TRUE(eventually([this] { return sink->isRunning() && model->playbackState() == PlaybackState::playing; }));
}

TrackPtr TestPlayer::track(const QString& title) const {
    const auto found = std::ranges::find(model->tracks(), title, &AudioTrack::title);
    if (found == model->tracks().end())
        throw Error("The library has no track called " + title);
    return *found;
}

QStringList titlesOf(const TrackList& tracks) {
    QStringList titles;
    for (const TrackPtr& track : tracks)
        titles.append(track->title);
    return titles;
}

} // namespace ravo
