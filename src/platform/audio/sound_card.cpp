#include "platform/audio/audio_output.h"
#include "platform/audio/mp3_check.h"
#include "platform/core/failure.h"
#include "platform/core/quiet_errors.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace zubble {
namespace {

constexpr int SAMPLES_PER_SECOND = 44100;
constexpr int STEREO = 2;
/// 23 ms: short enough for a bounce to be heard as it is seen.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int MIXER_FOREVER = -1;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// The mixer's one music stream.
struct MusicStream {
    const Mix_Music* playing = nullptr;
    bool suspended = false;
};

/// The bytes must outlive it.
SDL_RWops* readingFrom(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The decoder writes a line to the console for each frame that it cannot make sense of. What the game says of a file
// that it refuses is enough.
Mix_Chunk* decodeQuietly(const std::string& bytes) {
    const QuietErrors quiet;
    return Mix_LoadWAV_RW(readingFrom(bytes), 1);
}

Mix_Music* openQuietly(const std::string& bytes) {
    const QuietErrors quiet;
    return Mix_LoadMUSType_RW(readingFrom(bytes), MUS_MP3, 1);
}

class EffectVoice final : public Voice {
public:
    /// Decodes it all now.
    EffectVoice(const std::filesystem::path& file, const std::string& bytes, int channel)
        : _samples(decodeQuietly(bytes), Mix_FreeChunk), _channel(channel) {
        if (!_samples) {
            throw FileError(file, Mix_GetError());
        }
    }

    void play(int repeats, double volume) override {
        Mix_Volume(_channel, mixerVolume(volume));
        Mix_PlayChannel(_channel, _samples.get(), repeats == ENDLESS_REPEATS ? MIXER_FOREVER : repeats);
    }

    void stop() override { Mix_HaltChannel(_channel); }

private:
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> _samples;
    int _channel;
};

class MusicVoice final : public Voice {
public:
    /// Decodes it as it plays.
    MusicVoice(const std::filesystem::path& file, std::string bytes, MusicStream& stream)
        : _bytes(std::move(bytes)), _music(openQuietly(_bytes), Mix_FreeMusic), _stream(stream) {
        if (!_music) {
            throw FileError(file, Mix_GetError());
        }
    }

    void play(int repeats, double volume) override {
        Mix_VolumeMusic(mixerVolume(volume));
        // For music the mixer counts passes, not repeats.
        Mix_PlayMusic(_music.get(), repeats == ENDLESS_REPEATS ? MIXER_FOREVER : repeats + 1);
        _stream.playing = _music.get();
        if (_stream.suspended) {
            Mix_PauseMusic();
        }
    }

    void stop() override {
        if (_stream.playing == _music.get()) {
            Mix_HaltMusic();
        }
    }

private:
    std::string _bytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music;
    MusicStream& _stream;
};

/// Takes over the open mixer.
class SoundCard final : public AudioOutput {
public:
    ~SoundCard() override {
        Mix_MasterVolume(MIX_MAX_VOLUME);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Voice> load(SoundKind kind, const std::filesystem::path& file) override {
        // The decoder is given the bytes that were checked, and the file is read only once.
        std::string bytes = readMp3(file);
        if (kind == SoundKind::Music) {
            return std::make_unique<MusicVoice>(file, std::move(bytes), _music);
        }
        const int channel = _channelCount++;
        Mix_AllocateChannels(_channelCount);
        return std::make_unique<EffectVoice>(file, bytes, channel);
    }

    void setSuspended(bool suspended) override {
        _music.suspended = suspended;
        Mix_MasterVolume(suspended ? 0 : MIX_MAX_VOLUME);
        if (suspended) {
            Mix_PauseMusic();
        } else {
            Mix_ResumeMusic();
        }
    }

private:
    MusicStream _music;
    int _channelCount = 0;
};

} // namespace

std::unique_ptr<AudioOutput> openSoundCard() {
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return openSilence();
    }
    // No change of format is allowed, so that loading an effect never has to resample it to the card's rate.
    if (Mix_OpenAudioDevice(SAMPLES_PER_SECOND, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return openSilence();
    }
    return std::make_unique<SoundCard>();
}

} // namespace zubble
