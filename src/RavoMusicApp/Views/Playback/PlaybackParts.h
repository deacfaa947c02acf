#pragma once

// What the playback views have in common, already wired to the view model. Main thread only.

#include "RavoMusicApp/Views/Components/SeekScrubbers.h"
#include "RavoMusicApp/Views/Studio/PageParts.h"

namespace ravo {

Live<bool> hasTrack(const MusicStudioViewModel& model);
Live<bool> isPlaying(const MusicStudioViewModel& model);
SeekAction seekAction(MusicStudioViewModel& model);
TwoWay<bool> equalizerSwitch(MusicStudioViewModel& model);

View currentArtwork(const MusicStudioViewModel& model, int size, double cornerRadius);
// These three need a current track: put them inside `when(hasTrack(model), …)`.
View currentTitle(const MusicStudioViewModel& model);
View currentArtist(const MusicStudioViewModel& model);
View currentQualityBadge(const MusicStudioViewModel& model);

View previousButton(MusicStudioViewModel& model);
View nextButton(MusicStudioViewModel& model);
View playPauseButton(MusicStudioViewModel& model, View face);
/// The play or pause symbol, for the middle of a disc.
View playPauseGlyph(const MusicStudioViewModel& model);

View spectrum(MusicStudioViewModel& model);
View volumeBar(MusicStudioViewModel& model, bool compact, bool showPercentage);

} // namespace ravo
