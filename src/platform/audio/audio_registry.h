#pragma once

#include "platform/audio/audio_output.h"
#include "platform/core/signal.h"

#include <map>
#include <string>
#include <string_view>

namespace zubble {

class AudioRegistry;

/// A sound of the registry. It has one voice, so playing it again restarts it.
class Sound {
public:
    Sound(AudioRegistry& registry, std::string key, SoundKind kind, std::unique_ptr<Voice> voice);

    /// Plays once and then `repeats` more times, at the lesser of `volume` and the registry's volume for its kind.
    void play(int repeats, double volume);
    void stop() { _voice->stop(); }

private:
    AudioRegistry& _registry;
    std::string _key;
    SoundKind _kind;
    std::unique_ptr<Voice> _voice;
};

/// Every sound of the application, by key.
class AudioRegistry {
public:
    explicit AudioRegistry(std::unique_ptr<AudioOutput> output) : _output(std::move(output)) {}

    /// Loads the file now. Throws `FileError`.
    void load(const std::string& key, SoundKind kind, const std::filesystem::path& file);
    /// Null for an unknown key. The sound lives as long as the registry.
    Sound* find(std::string_view key);

    /// Nothing is heard while the application is inactive; the music goes on when it is active again.
    void setActive(bool active) { _output->setSuspended(!active); }

    double effectVolume = 1;
    double musicVolume = 1;
    /// Carries the key of every sound that is started.
    Signal<const std::string&> played;

private:
    std::unique_ptr<AudioOutput> _output;
    std::map<std::string, Sound, std::less<>> _sounds;
};

} // namespace zubble
