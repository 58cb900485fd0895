#pragma once

#include <filesystem>
#include <limits>
#include <memory>

namespace zubble {

enum class SoundKind { Effect, Music };

/// The repeat count of a sound that never ends.
inline constexpr int ENDLESS_REPEATS = std::numeric_limits<int>::max();

/// One loaded sound. Effects sound together; a piece of music takes the place of the one before.
class Voice {
public:
    virtual ~Voice() = default;

    /// From the beginning, and then `repeats` more times. The volume runs from 0 to 1.
    virtual void play(int repeats, double volume) = 0;
    virtual void stop() = 0;
};

/// Where sound goes. It must outlive its voices.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Throws `FileError` unless the file is an MP3 that `readMp3` takes.
    virtual std::unique_ptr<Voice> load(SoundKind kind, const std::filesystem::path& file) = 0;
    /// While suspended, music waits where it is and effects are not heard.
    virtual void setSuspended(bool suspended) = 0;
};

/// The sound card, or silence where there is none.
std::unique_ptr<AudioOutput> openSoundCard();

/// Decodes and plays nothing, but refuses the files that the sound card refuses before it decodes them.
std::unique_ptr<AudioOutput> openSilence();

} // namespace zubble
