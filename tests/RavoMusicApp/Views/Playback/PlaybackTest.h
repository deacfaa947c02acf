#pragma once

#include "RavoMusicApp/Views/Studio/StudioTest.h"

namespace ravo {

/// The studio, for tests that play something.
class PlaybackTest : public StudioTest {
protected:
    static TestSound tone(int seconds, AudioFormat format = {}) {
        const auto frames = static_cast<std::size_t>(seconds) * static_cast<std::size_t>(format.sampleRate);
        return TestSound::sine(1000, 0.1, frames, format);
    }

    void play(const QString& title) {
        model().playTrack(player.track(title));
        player.awaitSound();
        settle();
    }

    void showPage(MusicSidebarDestination::Page page) {
        model().setSelectedDestination(page);
        settle();
    }

    /// The loudest sample once the sound has settled.
    float heardPeak() {
        player.sink->pullSeconds(0.3);
        player.sink->takeRecording();
        player.sink->pullSeconds(0.1);
        return peakOf(player.sink->takeRecording());
    }

    static QPoint along(const Element& bar, double fraction) {
        return {qRound((bar.width() - 1) * fraction), bar.height() / 2};
    }

    /// In Turkish at the smallest size, and in English at the usual one.
    void keepScreenshots(const QString& name) {
        for (const RavoLanguage language : {RavoLanguage::tr, RavoLanguage::en}) {
            window->resize(language == RavoLanguage::tr ? QSize(1020, 660) : QSize(1240, 790));
            RavoLanguage::setCurrent(language);
            processEvents();
            keepScreenshot(*window, name + u'-' + language.rawValue());
        }
    }
};

} // namespace ravo
