#pragma once

#include "RavoMusicApp/ViewModels/MusicStudioViewModel.h"
#include "support/audio/RecordingSink.h"
#include "support/audio/TestSound.h"
#include "support/core/ManualClock.h"

namespace ravo {

/// Writes a short, real audio file under ~/Music. `tags` are such as "artist=Nina"; the title defaults to the name.
FilePath writeSong(const FilePath& name, const QStringList& tags = {}, const TestSound& sound = TestSound::noise(8000));

/// A view model on the test's home folder, with a clock and a sink that the test drives.
struct TestPlayer {
    ManualClock clock;
    /// Answers the file panels. By default the user cancels.
    FileChooser choose = [](const FileRequest&) { return std::vector<FilePath>(); };
    RecordingSink* sink = nullptr;
    std::unique_ptr<MusicStudioViewModel> model;

    /// Starts afresh from what is stored, without waiting for anything.
    void launch();
    /// Starts afresh, and waits for the library and for a first scan.
    MusicStudioViewModel& start();
    /// Waits until no job is running.
    void settle();
    /// Waits until the engine plays the current track.
    void awaitSound();

    /// The library's record with this title. Throws if there is none.
    TrackPtr track(const QString& title) const;
};

QStringList titlesOf(const TrackList& tracks);

} // namespace ravo
