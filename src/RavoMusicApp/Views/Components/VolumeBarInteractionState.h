#pragma once

#include "Platform/Base/Observable.h"

#include <QString>

namespace ravo {

/// What a volume bar remembers: the drag in progress, and the volume to unmute to. Main thread only.
class VolumeBarInteractionState {
public:
    static bool isMuted(double volume) { return volume <= 0.01; }
    /// Loud enough for a knob, and to come back to.
    static bool isAudible(double volume) { return volume > 0.02; }
    static QString speakerSymbol(double volume);

    double displayedVolume(double volume) const;

    /// The owner's volume has changed. During a drag that is only the drag's echo.
    void follow(double volume);
    void drag(double volume);
    void endDrag() { m_dragVolume.set(std::nullopt); }
    /// The volume that the speaker button asks for.
    double toggleMute(double volume);

private:
    void remember(double volume);

    Observable<std::optional<double>> m_dragVolume;
    double m_lastNonZeroVolume = 0.85;
};

} // namespace ravo
