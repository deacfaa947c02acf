/*
 * Tests single interface components apart from the rest of the application: a component is shown
 * in a window of its own, computed as plain geometry, or painted into an image. State goes in
 * through observables and state objects that the test owns, and changes come back through the
 * callbacks handed to the view. Those objects are declared before the window, so they are
 * destroyed after it and outlive the view that refers to them. What comes back is read as pixels,
 * shown texts, recorded callback values or accessibility values. Where a view catches up later,
 * the test polls or processes events before it looks.
 */
#include "RavoKit/Design/RavoDesign.h"
#include "RavoMusicApp/Views/Components/FFTSpectrumVisualizer.h"
#include "RavoMusicApp/Views/Components/LiveFFTSpectrumView.h"
#include "RavoMusicApp/Views/Components/SeekScrubbers.h"
#include "RavoMusicApp/Views/Components/SpectrumGeometry.h"
#include "RavoMusicApp/Views/Components/TrackArtworkView.h"
#include "RavoMusicApp/Views/Components/VolumeProgressBarView.h"
#include "RavoMusicCore/Services/ArtworkDiskCache.h"
#include "support/views/ViewDriver.h"

#include <QAccessibleValueInterface>
#include <QBuffer>

namespace ravo {
namespace {

using namespace testing;

// One flat colour makes any pixel of the cover enough to tell which cover is shown. QImage::save
// opens the closed buffer for writing by itself, and the key that the cache gives back is passed
// on as it is.
std::optional<QString> storeCover(const QColor& color) {
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(color);
    QBuffer buffer;
    picture.save(&buffer, "PNG");
    return ArtworkDiskCache::shared().store(buffer.data());
}

TEST(TrackArtworkView, LoadsItsCoverAndNeverShowsAnEarlierOne) {
    Observable<std::optional<QString>> key = storeCover(Qt::red);
    const auto window = showView(trackArtworkView(key, 40, 6).id("cover"));
    // Takes a new screenshot at each call, so that it can be polled while the cover is still
    // loading.
    const auto color = [&] { return screenshot(findView(*window, "cover")).pixelColor(8, 20); };
    EXPECT_TRUE(eventually([&] { return color() == Qt::red; }));

    key.set(storeCover(Qt::blue));
    // Not polled on purpose: red must be gone as soon as the key changes, whether or not blue has
    // loaded yet.
    EXPECT_NE(color(), Qt::red);
    EXPECT_TRUE(eventually([&] { return color() == Qt::blue; }));
    // Nothing was stored here under this key, so no new cover can push the blue one out; the view
    // has to drop it by itself, again at once.
    key.set("gone");
    EXPECT_NE(color(), Qt::blue);
}

TEST(SpectrumGeometry, CountsColumnsByWidthAndLightsCellsByLevel) {
    // The values are the frame, whether it is playing, and the size.
    SpectrumGeometry narrow{{}, true, {100, 30}};
    EXPECT_EQ(narrow.neonBars().bars.size(), 27);
    EXPECT_THAT(narrow.neonBars().companions, IsEmpty());
    EXPECT_EQ(narrow.retroLED().low.size(), 10);
    EXPECT_EQ(narrow.dotMatrix().top.size(), 12);
    // The shapes are computed from the fields at the call, so changing the flag is enough for the
    // next call to return no lit cells.
    narrow.isPlaying = false;
    EXPECT_THAT(narrow.dotMatrix().top, IsEmpty());

    // A level of 1.5 is above full, yet the first bar is expected to be 42 high, exactly the
    // height of the view: too loud a band does not draw outside it.
    SpectrumGeometry wide{{.bands = {1.5F, 0.12F}}, true, {110, 42}};
    EXPECT_EQ(wide.neonBars().bars.size(), 32);
    EXPECT_EQ(wide.neonBars().bars.first().height(), 42);
    EXPECT_THAT(wide.neonBars().companions, ElementsAre(Property(&QRectF::top, 0)));
    const auto segments = wide.retroLED();
    // 25 segments are lit in all, shared out by colour as 20 low, 3 warm and 2 hot.
    EXPECT_THAT((std::array{segments.low.size(), segments.warm.size(), segments.hot.size()}), ElementsAre(20, 3, 2));
    EXPECT_EQ(wide.auroraCurve().first(), QPointF(0, 3));
    EXPECT_EQ(wide.bassHorizon()[16].y(), 2) << "the bass is in the middle";
}

TEST(FFTSpectrumVisualizer, NeonBarsFromTheirPictureLookLikeTracedOnes) {
    SpectrumFrame loud;
    // Gives neighbouring bars different heights between 0 and 1: band 0 gets 0, band 1 about 0.36
    // and band 4 almost 1.
    for (int band = 0; float& level : loud.bands)
        level = std::abs(std::sin(0.37F * static_cast<float>(band++)));
    // Paints a spectrum on 340 by 120 logical points. The pixel size is multiplied by the scale
    // and the ratio is set before the painter starts, so the drawing code keeps to logical
    // coordinates: at 1.5 the image has 510 by 180 pixels.
    const auto picture = [](const SpectrumGeometry& spectrum, QPointF origin, double scale) {
        QImage image(QSize(340, 120) * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        // A new QImage holds uninitialized memory; without the fill, pixels that no bar covers
        // would differ at random.
        image.fill(Qt::darkCyan);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(origin);
        drawSpectrum(painter, spectrum, SpectrumVisualizerStyle::neonBars);
        // The painter must let go of the image before it is returned.
        painter.end();
        return image;
    };
    // Compares the images byte by byte and returns the largest difference of one colour channel, 0
    // for equal images. Both must have the same size and format, which holds when they were made
    // at the same scale. The bytes arrive as int, so 195 against 200 gives 5 and does not wrap.
    const auto largestDifference = [](const QImage& left, const QImage& right) {
        return std::transform_reduce(left.constBits(), left.constBits() + left.sizeInBytes(), right.constBits(), 0,
            std::ranges::max, [](int one, int other) { return std::abs(one - other); });
    };
    // Off the pixel grid, by however little, every bar is traced.
    constexpr QPointF offGrid(20 + 1e-6, 10 + 1e-6);
    // Covers a playing and an idle spectrum, a narrower one with a fractional height, and silence.
    for (const SpectrumGeometry& spectrum :
        {SpectrumGeometry{loud, true, {300, 96}}, SpectrumGeometry{loud, false, {300, 96}},
            SpectrumGeometry{loud, true, {100, 30.5}}, SpectrumGeometry{SpectrumFrame::silence, true, {300, 96}}}) {
        // The origin (20, 10) falls on a whole pixel at all three scales; at 1.5 it is pixel (30,
        // 15).
        for (const double scale : {1.0, 1.5, 2.0}) {
            const QImage traced = picture(spectrum, offGrid, scale);
            // Drawn twice, because whatever the first drawing leaves for later ones to reuse must
            // give the same look as the first.
            for (const char* const time : {"first", "second"}) {
                EXPECT_LE(largestDifference(picture(spectrum, {20, 10}, scale), traced), 8)
                    << spectrum.size.width() << " x " << spectrum.size.height() << (spectrum.isPlaying ? "" : " idle")
                    << " at " << scale << ", the " << time << " time";
            }
        }
    }
}

TEST(LiveFFTSpectrumView, EveryStyleMovesWithTheSoundAndCanBeChosen) {
    PlaybackSpectrumState state;
    // The view does not change the style itself. It calls back, and this writes the choice to the
    // state, which the view then shows.
    const auto select = [&](SpectrumVisualizerStyle style) { state.style.set(style); };
    const auto window = showView(liveFFTSpectrumView(
                                     state, [&] { select(nextCase(state.style())); }, select)
                                     .size(160, 36),
        {180, 56});
    Element& spectrum = findView(*window, "spectrum");
    SpectrumFrame frame;
    for (int band = 0; float& level : frame.bands)
        level = std::abs(std::cos(0.2F * static_cast<float>(band++)));

    // Set before any level is compared, since a spectrum that is not playing can leave its cells
    // unlit however loud the frame is.
    state.setPlaying(true);
    // The click at the end of a round moves the state to the next style, so the state and the loop
    // advance together; the assertion stops the test if they part.
    for (const SpectrumVisualizerStyle style : allCases<SpectrumVisualizerStyle>()) {
        ASSERT_EQ(state.style(), style);
        // The silent and the loud picture are taken in the same style, so the levels alone can
        // make them differ.
        state.update(SpectrumFrame::silence);
        const QImage silent = screenshot(spectrum);
        state.update(frame);
        EXPECT_NE(screenshot(spectrum), silent);
        keepScreenshot(*window, "spectrum-" + rawValue(style));
        click(spectrum);
    }
    rightClick(spectrum);
    // The last click of the loop has gone round to the style at the head of the menu, which now
    // bears the tick.
    EXPECT_EQ(menuTitles().first(), "✓ Neon Equalizer");
    chooseMenuItem("Dot Matrix");
    EXPECT_EQ(state.style(), SpectrumVisualizerStyle::dotMatrix);
}

TEST(VolumeProgressBarView, CommitsAtTheEndOfADragAndUnmutesToTheLastAudibleVolume) {
    // Starts muted, so the first click on mute has no earlier audible volume to return to and
    // gives 0.85.
    Observable<float> volume = 0;
    // Not a possible volume, so it cannot be taken for one that was heard.
    float heard = -1;
    const auto window = showView(volumeProgressBarView({.volume = volume,
        .onDragVolume = [&](float value) { heard = value; },
        .onCommitVolume = [&](float value) { volume.set(value); }}));
    Element& bar = findView(*window, "volume");
    Element& mute = findView(*window, "mute");
    click(mute);
    EXPECT_FLOAT_EQ(volume(), 0.85F);

    const Spot tenth(bar, {bar.width() / 10, 8});
    pressMouse(tenth);
    // While the button is held, the drag callback alone has run: the label already says 10%, but
    // the stored volume is still 0.85.
    EXPECT_NEAR(heard, 0.1, 0.005);
    EXPECT_FLOAT_EQ(volume(), 0.85F);
    EXPECT_THAT(shownTexts(*window), ElementsAre("10%"));
    releaseMouse(tenth);
    click(mute);
    // Muting reports through the drag callback too, so the silence is heard and not just stored.
    EXPECT_EQ(heard, 0);
    click(mute);
    // The release stored 0.1, yet unmuting gives 0.25, while 0.6 below comes back as 0.6: a very
    // low volume is raised when it returns.
    EXPECT_FLOAT_EQ(volume(), 0.25F);

    // Set from outside the bar, and then brought to 0 by the bar instead of the mute button; the
    // view must still remember 0.6.
    volume.set(0.6F);
    click(Spot(bar, {0, 8}));
    EXPECT_EQ(volume(), 0);
    click(mute);
    EXPECT_FLOAT_EQ(volume(), 0.6F);
}

TEST(SeekScrubbers, FollowThePointerAndSeekOnceOnRelease) {
    PlaybackClockState clock;
    clock.update(30, 200);
    Observable<bool> isEnabled = true;
    std::vector<double> seeks;
    const auto seek = [&](double seconds) { seeks.push_back(seconds); };
    // The three scrubbers share one clock and one list of seeks. At 30 of 200 seconds the first
    // shows the 170 that remain as -02:50, the other two the whole length as 03:20.
    const auto window = showView(column({}, liveSeekScrubberView(clock, isEnabled, false, seek),
        liveSeekScrubberView(clock, isEnabled, true, seek),
        compactProgressBarScrubberView(clock, isEnabled, true, seek)));
    EXPECT_THAT(shownTexts(*window), ElementsAre("00:30", "-02:50", "00:30", "03:20", "00:30", "03:20"));
    const std::vector<Element*> bars = findViews(*window, "seek");

    pressMouse(*bars[0]);
    // The clock moves on during the drag, but the label must stay with the pointer: the middle of
    // 200 seconds is 01:40.
    clock.update(31, 200);
    processEvents();
    EXPECT_EQ(shownTexts(*window).first(), "01:40");
    EXPECT_THAT(seeks, IsEmpty());
    releaseMouse(*bars[0]);
    // The callback records the seek without moving the clock, so after the release the label is
    // back at the clock's 31 seconds.
    EXPECT_EQ(shownTexts(*window).first(), "00:31");

    // Let go 20 beyond the right end, which must seek to the end, 200, and no further. The click
    // after disabling must add no third seek.
    drag(*bars[2], {5, 5}, {bars[2]->width() + 20, 5});
    isEnabled.set(false);
    click(*bars[2]);
    EXPECT_THAT(seeks, ElementsAre(DoubleNear(100, 0.5), 200));
}

TEST(ScreenReaderValues, TheVolumeAndThePositionTellTheirValueAsTheyShowIt) {
    Observable<float> volume = 0.4F;
    PlaybackClockState clock;
    clock.update(83, 200);
    const auto window = showView(column({},
        volumeProgressBarView(
            {.volume = volume, .onDragVolume = [](float) {}, .onCommitVolume = [&](float set) { volume.set(set); }}),
        liveSeekScrubberView(clock, true, false, [](double) {})));
    // Qt owns the interface that it returns, so nothing here deletes it.
    const auto reader = [&](const char* id) { return QAccessible::queryAccessibleInterface(&findView(*window, id)); };
    // A reader that has only the number hears what the label beside it says.
    QAccessibleValueInterface* percent = reader("volume")->valueInterface();
    // 0.4F is not exactly 0.4, so times 100 it is 40 only to within a small error.
    EXPECT_THAT(percent->currentValue().toDouble(), DoubleNear(40, 1e-4));
    EXPECT_EQ(percent->maximumValue().toDouble(), 100);
    EXPECT_EQ(reader("volume")->text(QAccessible::Value), "40%");
    // The number is in seconds, 83, while the text of the same value is 01:23.
    EXPECT_EQ(reader("seek")->valueInterface()->currentValue().toDouble(), 83);
    EXPECT_EQ(reader("seek")->text(QAccessible::Value), "01:23");

    // And what a reader sets is the model's, in its own units.
    percent->setCurrentValue(25.0);
    // 25 of 100 on the reader's scale comes back through the commit callback as 0.25.
    EXPECT_FLOAT_EQ(volume(), 0.25F);
}

} // namespace
} // namespace ravo
