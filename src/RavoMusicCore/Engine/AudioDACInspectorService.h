#pragma once

#include "Platform/Audio/OutputDevices.h"
#include "RavoMusicCore/Engine/AudioDACDevice.h"
#include "RavoMusicCore/Models/SignalPathEvaluation.h"

#include <mutex>

namespace ravo {

/// Lists and switches the output devices. Each call asks the sound server afresh and waits for it, usually for
/// some milliseconds; without a server there are no devices. Any thread.
class AudioDACInspectorService {
public:
    ~AudioDACInspectorService() { restoreSampleRate(); }

    static std::vector<AudioDACDevice> listOutputDevices();
    static SoundServerState soundServerState();
    /// 0 if there is none.
    static std::uint32_t defaultOutputDeviceID();
    static std::optional<AudioDACDevice> activeDefaultOutputDevice();

    /// The session manager follows a moment later, so the next listing may still show the old default.
    static bool setDefaultOutputDevice(std::uint32_t id);

    /// The sound server has one rate for all its devices, and would keep it after this process has ended.
    bool setNominalSampleRate(double rate, std::uint32_t id);
    /// Undoes setNominalSampleRate(), unless someone else has set a rate since.
    void restoreSampleRate();

    /// `track` may be null. Without `outputDevice` this looks up the default one.
    static SignalPathEvaluation evaluateSignalPath(
        const AudioTrack* track, bool eqEnabled, std::optional<AudioDACDevice> outputDevice);

private:
    struct RateChange {
        int before = 0;
        int after = 0;
    };

    std::mutex m_mutex;
    std::optional<RateChange> m_rateChange;
};

} // namespace ravo
