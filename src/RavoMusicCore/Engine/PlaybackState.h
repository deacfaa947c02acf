#pragma once

#include "Platform/Base/EnumNames.h"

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
