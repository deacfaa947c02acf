/*
 * Plays short songs through a whole player and checks what is heard, counted, logged and shown as
 * the queue, the files, the output or the commands change. The sound runs on only as a test pulls
 * it from the sink, and timed work waits for the manual clock. Files are opened on another thread,
 * so results are polled with eventually(), often with a pull in the same loop. Many tests call
 * settle() before they check that nothing more has happened.
 */
#include "RavoKit/Suite/RavoSuiteCommandEnvelope.h"
#include "RavoKit/Suite/RavoSuiteTelemetryBus.h"
#include "support/player/TestPlayer.h"

namespace ravo {
namespace {

struct Transport : testing::Test, TestPlayer {
    static constexpr std::size_t songFrames = 20'000;
    // One run of noise is cut into three songs, so each has samples of its own and can be told
    // from the others by comparing them. A is frames 0 to 19,999, B starts at 20,000 and C at
    // 40,000.
    const TestSound album = TestSound::noise(3 * songFrames);

    void SetUp() override {
        for (std::size_t index = 0; index < 3; ++index)
            writeSong(FilePath(QByteArray(1, char('A' + index)) + ".flac"), {}, song(index));
        // The songs must be in place before the player starts and scans. Full volume lets the
        // samples reach the sink unscaled, which hearToEnd() needs for its exact comparison.
        start().setVolume(1);
    }

    TestSound song(std::size_t index) const { return album.slice(index * songFrames, (index + 1) * songFrames); }

    /// Plays to the end of the queue and returns the songs that were heard, each one whole.
    QString hearToEnd(std::size_t songCount) {
        std::vector<float> samples;
        const auto hasEnded = [&] {
            sink->pull(2048);
            // Zeros are dropped as the silence before, between and after songs. This relies on the
            // noise having no sample of exactly 0, since losing one would shift all that follow
            // and no later piece would match.
            std::ranges::copy_if(
                sink->takeRecording(), std::back_inserter(samples), [](float sample) { return sample != 0; });
            // The player also rests between two songs if the second could not be opened ahead in time.
            return samples.size() >= songCount * 2 * songFrames && model->playbackState() == PlaybackState::stopped;
        };
        awaitSound();
        EXPECT_TRUE(eventually(hasEnded));

        QString heard;
        for (std::span<const float> rest = samples; !rest.empty();) {
            // A song is 2 * 20,000 = 40,000 samples, as there are two to a frame. A piece that
            // equals none of the three songs leaves the index at 3 and is named "?", and so is a
            // shorter rest at the end, so cut or doubled sound shows up in the result.
            const auto piece = rest.first(std::min(rest.size(), 2 * songFrames));
            std::size_t index = 0;
            while (index < 3 && !std::ranges::equal(piece, song(index).samples))
                ++index;
            heard += "ABC?"[index];
            rest = rest.subspan(piece.size());
        }
        return heard;
    }
};

TEST_F(Transport, AQueueWithARepeatedTrackPlaysThroughAndCountsEachPlay) {
    // A stands in the queue twice, so the place in the queue has to be kept by index. Looking up
    // the current track would find the first A again after the second and go back to B.
    model->playTrack(track("A"), TrackList{track("A"), track("B"), track("A"), track("C")});
    EXPECT_EQ(hearToEnd(4), "ABAC");
    EXPECT_EQ(model->queueIndex(), 3);
    EXPECT_EQ(track("A")->playCount, 2);
}

TEST_F(Transport, QueueChangesTakeEffectOnTheVeryNextTrack) {
    model->playTrack(track("A"));
    awaitSound();
    // The queue goes from A B C to A C B C. Entry 0 is playing and its removal must have no
    // effect; entry 3 is then the last C, which leaves A C B. Had A been taken out, entry 3 would
    // not exist and the songs heard would be ACBC.
    model->enqueuePlayNext(track("C"));
    model->removeFromQueue(0);
    model->removeFromQueue(3);
    EXPECT_EQ(model->toastMessage(), "Queued next: C");
    EXPECT_EQ(hearToEnd(3), "ACB");
}

TEST_F(Transport, TheQueueGoesOnPastFilesThatHaveGoneButNotPastOneThatTheUserChose) {
    const auto errors = [] { return RavoAppLogger::shared("RavoMusic").recentEntries(20, RavoLogLevel::error).size(); };
    // Kept here because the rescan drops B from the library, while the test still has to choose it
    // later.
    const TrackPtr gone = track("B");
    ASSERT_TRUE(removeFile(gone->url));
    model->playTrack(track("A"));
    // A rescan that drops the file from the library leaves the queue alone.
    model->rescanLibrary();
    settle();
    ASSERT_EQ(model->tracks().size(), 2);
    EXPECT_EQ(model->playQueue().size(), 3);
    EXPECT_EQ(hearToEnd(2), "AC");
    EXPECT_EQ(errors(), 1);
    EXPECT_THAT(model->toastMessage().value_or("").toStdString(), testing::StartsWith("Playback error: "));
    EXPECT_TRUE(model->toastIsError());

    model->playTrack(gone);
    ASSERT_TRUE(eventually([&] { return errors() == 2; }));
    EXPECT_EQ(model->currentTrack()->title, "B");
    EXPECT_EQ(model->playbackState(), PlaybackState::stopped);

    // With repeat on and every file gone, each is tried once and it stops; what could not be heard is not counted.
    model->cycleRepeatMode();
    ASSERT_TRUE(removeFile(track("C")->url));
    model->playTrack(track("A"));
    awaitSound();
    // A is removed only once it sounds, so it still plays to its end. The queue then fails on C
    // and, having come round, on A, which brings the errors from 2 to 4.
    ASSERT_TRUE(removeFile(track("A")->url));
    ASSERT_TRUE(eventually([&] {
        sink->pull(2048);
        return errors() == 4 && model->playbackState() == PlaybackState::stopped;
    }));
    // Waits once more, so that a further round through the gone files would show up as more than
    // four errors.
    settle();
    EXPECT_EQ(errors(), 4);
    EXPECT_EQ(model->currentTrack()->title, "A");
    EXPECT_EQ(model->queueIndex(), 0);
    EXPECT_EQ(track("A")->playCount, 2);
    EXPECT_EQ(track("C")->playCount, 1);

    // With repeat one, a track whose file has gone since it began is tried again at its end, and then passed over;
    // so is a chosen one that stopped, when Play is pressed.
    writeSong("A.flac", {}, song(0));
    writeSong("C.flac", {}, song(2));
    model->cycleRepeatMode();
    model->playTrack(track("A"));
    awaitSound();
    ASSERT_TRUE(removeFile(track("A")->url));
    // The exact error count proves that A was tried once more before C played, and not skipped
    // unheard or tried twice.
    const auto goesOnToC = [&](std::size_t errorCount) {
        return eventually([&] {
            sink->pull(2048);
            return errors() == errorCount && model->currentTrack()->title == "C"
                && model->playbackState() == PlaybackState::playing;
        });
    };
    // The fifth error is A tried again by repeat one. Choosing A then gives the sixth and stops,
    // and Play gives the seventh and goes on to C. A was heard once in this part and C twice, so
    // their counts go from 2 and 1 to 3 and 3.
    EXPECT_TRUE(goesOnToC(5));
    model->playTrack(track("A"));
    ASSERT_TRUE(eventually([&] { return errors() == 6; }));
    settle();
    EXPECT_EQ(model->playbackState(), PlaybackState::stopped);
    model->togglePlayPause();
    EXPECT_TRUE(goesOnToC(7));
    EXPECT_EQ(model->queueIndex(), 1);
    EXPECT_EQ(track("A")->playCount, 3);
    EXPECT_EQ(track("C")->playCount, 3);
}

TEST_F(Transport, NextAndPreviousGoOnPastGoneFilesTheWayTheyWerePressedAndCountOnlyWhatWasHeard) {
    const auto counts = [&] {
        QString text;
        for (const char* title : {"A", "B", "C"})
            text += title + QString::number(track(title)->playCount);
        return text;
    };
    const auto comesToPlay = [&](const QString& title) {
        return eventually([&] {
            sink->pull(512);
            return model->playbackState() == PlaybackState::playing && model->currentTrack()->title == title;
        });
    };
    // This list holds the tracks that have been played, so at the end of the test it must show A
    // and C but not B, which was never heard.
    model->setSelectedDestination(SmartPlaylistKind::mostPlayed);
    ASSERT_TRUE(removeFile(track("B")->url));
    model->playTrack(track("A"), TrackList{track("A"), track("B"), track("C")});
    ASSERT_TRUE(comesToPlay("A"));
    // B is passed over forward to C, then backward to A. A has begun twice and C once by then,
    // which gives A2B0C1.
    model->playNext(true);
    ASSERT_TRUE(comesToPlay("C"));
    EXPECT_EQ(model->toastMessage(), "Playback error: “B.flac”: No such file or directory");
    model->playPrevious();
    ASSERT_TRUE(comesToPlay("A"));
    // The engine reads as playing while it opens the next track, which is counted once it sounds.
    EXPECT_TRUE(eventually([&] { return counts() == "A2B0C1"; })) << counts().toStdString();

    // A Next goes round as it always does, and through gone files tries each once before it stops.
    ASSERT_TRUE(removeFile(track("C")->url));
    // From A, both B and C fail and the queue comes round to A, although repeat is off. That third
    // start of A is the last play to be counted.
    model->playNext(true);
    ASSERT_TRUE(comesToPlay("A"));
    // Gone files passed over in one go are told in one notice, by the first of them.
    EXPECT_EQ(model->toastMessage(),
        "Playback error: “B.flac”: No such file or directory; 1 more could not be played, see Settings & Logs.");
    ASSERT_TRUE(removeFile(track("A")->url));
    model->playNext(true);
    const QString lastNotice =
        "Playback stopped: “B.flac” could not be played: No such file or directory; 2 more could "
        "not be played either, see Settings & Logs.";
    ASSERT_TRUE(eventually([&] { return model->toastMessage() == lastNotice; }));
    settle();
    EXPECT_EQ(model->playbackState(), PlaybackState::stopped);
    EXPECT_EQ(model->currentTrack()->title, "A");

    // Neither a chosen track, nor the same one again, nor an opened file is counted if it could not be opened.
    model->playTrack(track("B"));
    // Two steps lead from no repeat to repeat one, so the playNext(false) below, which stands for
    // a track's own end, tries B again.
    model->cycleRepeatMode();
    model->cycleRepeatMode();
    model->playNext(false);
    model->openExternalAudioURLs({track("C")->url}, true);
    model->handleURLCommand(MusicURLCommand::parse("ravomusic://open?path=~/Music/A.flac").value());
    settle();
    EXPECT_EQ(counts(), "A3B0C1");
    EXPECT_THAT(titlesOf(model->displayedTracks()), testing::ElementsAre("A", "C"));
}

TEST_F(Transport, AGoneFileChosenWhileTheQueueIsStillPassingOverOthersIsToldByItsOwnName) {
    const FilePath chosen = writeSong("D.flac");
    model->rescanLibrary();
    settle();
    const FilePath gone = track("B")->url;
    ASSERT_TRUE(removeFile(gone));
    ASSERT_TRUE(removeFile(chosen));
    // Each entry of B is tried on its own, one attempt on the file opener and one event on this thread after another,
    // so that the user chooses while the queue is still on its way.
    TrackList queue{track("A")};
    // All forty entries share one file, so each failed attempt logs the same path and can be
    // counted. C at the end can still be played: it would sound if the choice of D did not end the
    // run.
    for (int entry = 0; entry < 40; ++entry)
        queue.append(track("B"));
    queue.append(track("C"));
    const auto logged = [&] {
        const auto entries = RavoAppLogger::shared("RavoMusic").recentEntries(100, RavoLogLevel::error);
        return std::ranges::count_if(
            entries, [&](const RavoLogEntry& entry) { return entry.message.contains(gone.text()); });
    };
    model->playTrack(track("A"), queue);
    awaitSound();
    model->playNext(true);
    ASSERT_TRUE(eventually([&] { return logged() > 0; }));
    // If all forty had failed already, D would no longer be chosen in the middle of the run and
    // the rest would prove nothing.
    ASSERT_LT(logged(), 40);

    model->playTrack(track("D"));
    const QString notice = "Playback error: “D.flac”: No such file or directory";
    EXPECT_TRUE(eventually([&] { return model->toastMessage() == notice; })) << model->toastMessage()->toStdString();
    // Attempts on B that were under way when D was chosen may still report back, and must not
    // replace the notice or start C.
    settle();
    EXPECT_EQ(model->toastMessage(), notice);
    EXPECT_EQ(model->playbackState(), PlaybackState::stopped);
}

TEST_F(Transport, ATrackRenamedWhileItPlaysIsFoundAgainAfterTheOutputIsLost) {
    model->playTrack(track("A"));
    awaitSound();
    model->renameFilesFromTags({track("A")->id}, FilenameTemplate::artistTitle);
    settle();
    // Makes sure the rename took place, as the old path would otherwise still work and the test
    // would pass for nothing.
    ASSERT_NE(track("A")->url.fileName(), "A.flac");

    sink->lose();
    // The output is opened again after a delay on the manual clock, so each poll moves the time on
    // by 0.2 s. The loop ends on a second opening or on an error, and an error here would mean
    // that the player still looked for the old file name.
    ASSERT_TRUE(eventually([&] {
        clock.advance(Seconds(0.2));
        return sink->openCount() > 1 || model->toastIsError();
    }));
    EXPECT_FALSE(model->toastIsError()) << model->toastMessage()->toStdString();
}

TEST_F(Transport, SkippingWrapsForwardAlwaysAndBackwardOnlyWithRepeat) {
    const auto current = [&] { return model->currentTrack()->title; };
    model->togglePlayPause();
    model->playPrevious();
    EXPECT_EQ(current(), "A");
    model->cycleRepeatMode();
    model->playPrevious();
    EXPECT_EQ(current(), "C");
    // Well into a track, Previous starts it again instead of going back, so C stays current where
    // B would otherwise follow.
    model->clockState.setCurrentTime(3.6);
    model->playPrevious();
    EXPECT_EQ(current(), "C");

    // The three calls in this test go from no repeat to repeat all, to repeat one and back to
    // none. Repeat one keeps C when it ends, and with repeat off a pressed Next still wraps from C
    // to A.
    model->cycleRepeatMode();
    // Asked for twice before it could sound, it was heard once.
    model->playNext(false);
    EXPECT_TRUE(eventually([&] { return track("C")->playCount == 1; })) << track("C")->playCount;
    model->cycleRepeatMode();
    model->playNext(true);
    EXPECT_EQ(current(), "A");
}

TEST_F(Transport, ShufflePutsTheCurrentTrackFirstAndARemovalFindsItsEntryThroughASearch) {
    model->playTrack(track("B"));
    model->toggleShuffle();
    EXPECT_EQ(model->playQueue().first()->title, "B");
    EXPECT_THAT(titlesOf(model->playQueue()), testing::UnorderedElementsAre("A", "B", "C"));

    // B is now at both 0 and 3, and the search shows just these two. Displayed row 1 therefore
    // means entry 3; taking the row as a queue index would remove A or C instead.
    model->enqueueEnd(track("B"));
    model->setSelectedDestination(MusicSidebarDestination::queue);
    model->setSearchQuery(" b ");
    // The search is applied after a short delay on the clock, so the rows are not filtered before
    // this.
    clock.advance(Seconds(0.08));
    ASSERT_EQ(model->displayedTracks().size(), 2);
    model->removeDisplayedRowFromQueue(1);
    EXPECT_THAT(titlesOf(model->playQueue()), testing::UnorderedElementsAre("A", "B", "C"));
}

TEST_F(Transport, URLCommandsDriveThePlayerAndOnlySomeBringUpTheStudio) {
    int studioRequests = 0;
    model->onOpenStudioRequested = [&] { ++studioRequests; };
    const auto run = [&](const QString& command) {
        model->handleURLCommand(MusicURLCommand::parse("ravomusic://" + command).value());
        settle();
    };
    run("open?path=~/Music/B.flac");
    awaitSound();
    EXPECT_EQ(model->currentTrack()->title, "B");

    using enum PlaybackState;
    // Each step starts from the state that the one before it left. A second pause must stay
    // paused, where toggle would resume.
    const std::pair<QString, PlaybackState> steps[] = {
        {"play", playing}, {"pause", paused}, {"pause", paused}, {"play", playing}, {"toggle", paused}};
    for (const auto& [command, state] : steps) {
        run(command);
        EXPECT_EQ(model->playbackState(), state) << command.toStdString();
    }
    run("prev");
    EXPECT_EQ(model->currentTrack()->title, "A");
    run("dac");
    EXPECT_EQ(model->selectedDestination().page, MusicSidebarDestination::dacAndEQ);
    // Eight commands were run, and only two of them may ask for the studio.
    EXPECT_EQ(studioRequests, 2);
}

TEST_F(Transport, OnlyAWholeFiniteVolumeIsTakenFromAnotherApp) {
    // The first payload sets 0.35, and each refused one must leave it there. 1e300 is finite,
    // though far beyond a float, so it is accepted and limited to 1; it comes last because it
    // changes the volume.
    const std::pair<QString, float> cases[] = {
        {"0.35", 0.35F}, {"nan", 0.35F}, {"inf", 0.35F}, {" 0.5", 0.35F}, {"0,5", 0.35F}, {"1e300", 1}};
    for (const auto& [payload, volume] : cases) {
        model->handleSuiteCommand({.kind = RavoSuiteCommandKind::musicSetVolume, .payload = payload});
        EXPECT_EQ(model->config().volume, volume) << payload.toStdString();
    }
}

TEST_F(Transport, OtherAppsSeeTheNewTracksOwnTimesAfterAGaplessJoin) {
    const auto status = [&] {
        return RavoSuiteTelemetryBus::shared()
            .readMusicStatus(clock.now(), Seconds(60))
            .value_or(RavoMusicLiveStatus());
    };
    model->playTrack(track("A"), TrackList{track("A"), track("B")});
    awaitSound();
    // Gives A a time and a duration that B cannot have, so that either value carried over the join
    // would be seen in the status.
    model->clockState.update(99, 100);
    ASSERT_TRUE(eventually([&] {
        sink->pull(512);
        return model->currentTrack()->title == "B";
    }));
    ASSERT_TRUE(eventually([&] { return status().title == "B"; }));
    EXPECT_LT(status().elapsedSeconds, 1);
    EXPECT_NEAR(status().durationSeconds, track("B")->duration, 0.001);
}

TEST_F(Transport, LyricsAreSavedToTheTrackTheyWereWrittenFor) {
    model->playTrack(track("A"));
    // Holds on to A as the track being edited, since B is current by the time the lyrics are
    // saved. B must then show none, and A must show them once it is current again.
    const TrackPtr edited = model->currentTrack();
    model->playNext(true);
    EXPECT_TRUE(model->saveLyrics("[00:00.00]for A", edited));
    settle();
    EXPECT_FALSE(model->hasActiveLyrics());

    model->playPrevious();
    settle();
    // The only line is stamped 0 s, so it is already active at the start of the track.
    EXPECT_EQ(model->lyricsState.activeLineIndex(), 0);
    EXPECT_FALSE(model->saveLyrics("x", makeTrack({.url = "/no/such/folder.flac"})));
    EXPECT_TRUE(model->toastIsError());
    // The error message goes away by itself once its time on the manual clock is up.
    clock.advance(Seconds(3.5));
    EXPECT_FALSE(model->toastMessage());
}

} // namespace
} // namespace ravo
