#pragma once

#include "platform/audio/audio_registry.h"

namespace zubble {

class GameMainModel;
struct GameDataVO;

/// Plays music and effects by key, under the player's two stored switches. An unknown key plays nothing.
class SoundManager {
public:
    SoundManager(AudioRegistry& registry, GameMainModel& gameModel);

    /// Makes the piece the current one, unless it is that already. While music is off it is only remembered.
    /// Gives the piece if it was started.
    Sound* playMusic(std::string_view musicName, int loopQuantity = 0, double volume = 1);
    /// The level music of that number, without end.
    void playBackgroundMusic(int num);
    void stopCurrentMusic();

    /// Gives the effect even when sounds are off, so that the caller can stop it later.
    Sound* playSound(std::string_view soundName, int loopQuantity = 0, double volume = 1);
    /// For stopping a sound. Start it with `playSound`, which heeds the switch.
    Sound* getSound(std::string_view name) { return _registry.find(name); }

    /// Switching on starts the current piece from its beginning, as it was asked for.
    void musicMuteToggle();
    /// Effects that are playing go on.
    void soundMuteToggle();

private:
    struct Music {
        Sound* sound = nullptr;
        int repeats = 0;
        double volume = 1;
    };

    void toggle(GameDataVO& muted);

    AudioRegistry& _registry;
    GameMainModel& _gameModel;
    Music _music;
};

} // namespace zubble
