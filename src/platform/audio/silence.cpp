/*
 * Plays nothing, yet puts each file through the same MP3 check as the sound card does, so a broken
 * file throws on a machine without sound too.
 */
#include "platform/audio/audio_output.h"
#include "platform/audio/mp3_check.h"

namespace zubble {
namespace {

class SilentVoice final : public Voice {
public:
    void play(int, double) override {}
    void stop() override {}
};

class Silence final : public AudioOutput {
public:
    std::unique_ptr<Voice> load(SoundKind, const std::filesystem::path& file) override {
        readMp3(file);
        return std::make_unique<SilentVoice>();
    }

    void setSuspended(bool) override {}
};

} // namespace

std::unique_ptr<AudioOutput> openSilence() {
    return std::make_unique<Silence>();
}

} // namespace zubble
