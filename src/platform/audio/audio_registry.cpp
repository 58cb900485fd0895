/*
 * Keeps loaded sounds by key, caps their volume by kind and announces the key of each one played.
 */
#include "platform/audio/audio_registry.h"

#include <algorithm>

namespace zubble {

Sound::Sound(AudioRegistry& registry, std::string key, SoundKind kind, std::unique_ptr<Voice> voice)
    : _registry(registry), _key(std::move(key)), _kind(kind), _voice(std::move(voice)) {}

void Sound::play(int repeats, double volume) {
    const double limit = _kind == SoundKind::Music ? _registry.musicVolume : _registry.effectVolume;
    // With a music volume of 0.5, a request for 0.8 plays at 0.5, and a negative one at 0.
    _voice->play(repeats, std::clamp(volume, 0.0, limit));
    _registry.played.dispatch(_key);
}

void AudioRegistry::load(const std::string& key, SoundKind kind, const std::filesystem::path& file) {
    // The file is loaded before the key is looked up, so a repeated key still reads its file but
    // keeps the first sound.
    _sounds.try_emplace(key, *this, key, kind, _output->load(kind, file));
}

Sound* AudioRegistry::find(std::string_view key) {
    const auto found = _sounds.find(key);
    return found == _sounds.end() ? nullptr : &found->second;
}

} // namespace zubble
