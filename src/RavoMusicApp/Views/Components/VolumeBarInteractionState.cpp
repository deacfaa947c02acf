/*
 * Decides which volume a bar shows and which one unmuting returns to. A drag in progress overrides
 * the owner's volume until it ends, and audible volumes from either are remembered.
 */
#include "RavoMusicApp/Views/Components/VolumeBarInteractionState.h"

#include <algorithm>

namespace ravo {

QString VolumeBarInteractionState::speakerSymbol(double volume) {
    if (isMuted(volume))
        return "speaker.slash.fill";
    // The owner keeps a float, in which 0.35 is a little less than it is here.
    const auto level = static_cast<float>(volume);
    return level < 0.35F ? "speaker.wave.1.fill" : level < 0.72F ? "speaker.wave.2.fill" : "speaker.wave.3.fill";
}

double VolumeBarInteractionState::displayedVolume(double volume) const {
    return std::clamp(m_dragVolume().value_or(volume), 0.0, 1.0);
}

void VolumeBarInteractionState::follow(double volume) {
    if (!m_dragVolume())
        remember(volume);
}

void VolumeBarInteractionState::drag(double volume) {
    m_dragVolume.set(volume);
    remember(volume);
}

double VolumeBarInteractionState::toggleMute(double volume) {
    const double shown = displayedVolume(volume);
    // Unmuting never returns to less than 0.25: muted at 0.1, the bar comes back at 0.25.
    if (isMuted(shown))
        return std::max(m_lastNonZeroVolume, 0.25);
    // Stored directly, so even a volume between the muted and audible limits is kept.
    m_lastNonZeroVolume = shown;
    return 0;
}

void VolumeBarInteractionState::remember(double volume) {
    if (isAudible(volume))
        m_lastNonZeroVolume = volume;
}

} // namespace ravo
