/*
 * Plays sounds that it finds by key in the registry, and consults the mute switches in the game
 * model before it starts one. The current music is remembered with its repeats and volume even
 * while muted, so that unmuting can start it with the same settings. Effects are not remembered.
 */
#include "services/sound_manager.h"

#include "model/game_main_model.h"
#include "services/sound_consts.h"

namespace zubble {
namespace {

constexpr double EFFECT_VOLUME = 0.5;

} // namespace

SoundManager::SoundManager(AudioRegistry& registry, GameMainModel& gameModel)
    : _registry(registry), _gameModel(gameModel) {
    _registry.effectVolume = EFFECT_VOLUME;
}

Sound* SoundManager::playMusic(std::string_view musicName, int loopQuantity, double volume) {
    Sound* piece = _registry.find(musicName);
    // Asking for the current piece again does not update its repeats or volume, and an unknown key
    // leaves the current piece as it is.
    if (!piece || piece == _music.sound) {
        return nullptr;
    }
    // Stored before the mute test, because `musicMuteToggle` later starts whatever is stored here.
    _music = {piece, loopQuantity, volume};
    if (_gameModel.IS_MUSIC_MUTED.isSet()) {
        return nullptr;
    }
    piece->play(loopQuantity, volume);
    return piece;
}

void SoundManager::playBackgroundMusic(int num) {
    playMusic(SoundConsts::variant(SoundConsts::BACKGROUND_MUSIC, num), ENDLESS_REPEATS);
}

void SoundManager::stopCurrentMusic() {
    if (_music.sound) {
        _music.sound->stop();
    }
    // Forgetting the piece lets the same key start again later, and keeps unmuting from bringing
    // it back.
    _music = {};
}

Sound* SoundManager::playSound(std::string_view soundName, int loopQuantity, double volume) {
    Sound* effect = _registry.find(soundName);
    if (effect && !_gameModel.IS_SOUND_MUTED.isSet()) {
        effect->play(loopQuantity, volume);
    }
    return effect;
}

void SoundManager::musicMuteToggle() {
    toggle(_gameModel.IS_MUSIC_MUTED);
    if (!_music.sound) {
        return;
    }
    if (_gameModel.IS_MUSIC_MUTED.isSet()) {
        _music.sound->stop();
    } else {
        _music.sound->play(_music.repeats, _music.volume);
    }
}

void SoundManager::soundMuteToggle() {
    toggle(_gameModel.IS_SOUND_MUTED);
}

void SoundManager::toggle(GameDataVO& muted) {
    muted.value = muted.isSet() ? 0 : 1;
    _gameModel.saveSingleGameData(muted);
}

} // namespace zubble
