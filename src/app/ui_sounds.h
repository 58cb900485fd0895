#pragma once

#include "model/settings.h"
#include "services/sound_consts.h"

namespace zubble {

inline constexpr double BUTTON_VOLUME = 0.5;

/// For a request that is carried out.
inline void playButtonSound(Settings& settings) {
    settings.requestSound(SoundConsts::BUTTON, BUTTON_VOLUME);
}

inline void playRefusedSound(Settings& settings, double volume = BUTTON_VOLUME) {
    settings.requestSound(SoundConsts::BUTTON_PROHIB, volume);
}

} // namespace zubble
