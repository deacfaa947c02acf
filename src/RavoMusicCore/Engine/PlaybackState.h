#pragma once

#include "Platform/Base/EnumNames.h"

// Whether the engine plays, pauses or rests, with the names that reports use. Any thread.

namespace ravo {

enum class PlaybackState { stopped, playing, paused };

inline std::span<const EnumName<PlaybackState>> enumTable(PlaybackState) {
    static constexpr EnumName<PlaybackState> rows[] = {
        {PlaybackState::stopped, "stopped"},
        {PlaybackState::playing, "playing"},
        {PlaybackState::paused, "paused"},
    };
    return rows;
}

} // namespace ravo
