/*
 * Plays sounds and music through the sound manager into a recorder instead of a sound card, then
 * compares the written log with what should be heard. `SoundBundle` fills the registry, which asks
 * the recorder for a voice per file; each voice appends its plays and stops to one shared list.
 * Taking that list empties it, so every check sees only what happened since the last one.
 */
#include "model/game_main_model.h"
#include "services/sound_bundle.h"
#include "services/sound_consts.h"
#include "services/sound_manager.h"
#include "support/test_runtime.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace zubble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what each file is asked to do.
struct Recorder final : AudioOutput {
    struct RecordingVoice final : Voice {
        // The voice keeps a reference to the recorder's list, so the recorder must outlive its
        // voices.
        RecordingVoice(std::vector<std::string>& log, std::string stem) : heard(log), name(std::move(stem)) {}
        void play(int repeats, double volume) override {
            heard.push_back(fmt::format("{} {} at {}", name, repeats == ENDLESS_REPEATS ? "endless" : "once", volume));
        }
        void stop() override { heard.push_back(name + " stops"); }

        std::vector<std::string>& heard;
        std::string name;
    };

    std::unique_ptr<Voice> load(SoundKind kind, const std::filesystem::path& file) override {
        // A set, so a file that is loaded twice under one kind counts once.
        files[kind].insert(file.filename());
        return std::make_unique<RecordingVoice>(heard, file.stem());
    }
    void setSuspended(bool) override {}

    std::map<SoundKind, std::set<std::string>> files;
    std::vector<std::string> heard;
};

struct SoundTest : testing::Test, TestRuntime {
    SoundTest() { SoundBundle::load(registry, "data"); }

    std::vector<std::string> heard() { return std::exchange(recorder.heard, {}); }

    std::unique_ptr<Recorder> output = std::make_unique<Recorder>();
    // Taken before the next member moves `output` away. The move hands over the pointer and leaves
    // the recorder where it is, so this reference stays good while the registry owns it.
    Recorder& recorder = *output;
    AudioRegistry registry{std::move(output)};
    Settings settings{runtime};
    GameMainModel model{settings};
    SoundManager sounds{registry, model};
};

TEST_F(SoundTest, EverySoundOfTheTableIsShippedAndDecodes) {
    EXPECT_EQ(recorder.files[SoundKind::Music].size(), 5u);
    EXPECT_EQ(recorder.files[SoundKind::Effect].size(), 51u);

    // Has to be set before the sound card is opened; SDL's dummy driver then needs no audio
    // hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioRegistry real(openSoundCard());
    EXPECT_NO_THROW(SoundBundle::load(real, ZUBBLE_SOURCE_DIR "/data"));
}

TEST_F(SoundTest, ChanceReachesEveryShippedVariantOfASoundAndNoOther) {
    using namespace SoundConsts;
    const struct {
        std::string_view stem;
        int count;
    } sounds[] = {{DOG_FALLING_DOWN, DOG_FALLING_DOWN_NUM},
                  {LIFE_LIMIT_BOUNCE, LIFE_LIMIT_BOUNCE_NUM},
                  {DOG_ON_PROHIBITED, DOG_ON_PROHIBITED_NUM},
                  {DOG_CLOSE_SHEEP, DOG_CLOSE_SHEEP_NUM},
                  {DOG_WIN, DOG_WIN_NUM}};
    for (const auto& sound : sounds) {
        std::set<std::string> picked;
        // Enough draws to make a miss negligible: with five equally likely variants, the chance
        // that one is never picked is about 5 x 0.8^200, or 2e-19.
        for (int draw = 0; draw < 200; ++draw) {
            picked.insert(randomVariant(runtime.random, sound.stem, sound.count));
        }
        std::set<std::string> shipped;
        // Variants are numbered from 0 to `count` - 1.
        for (int number = 0; number < sound.count; ++number) {
            ASSERT_NE(registry.find(variant(sound.stem, number)), nullptr) << sound.stem << number;
            shipped.insert(variant(sound.stem, number));
        }
        EXPECT_EQ(picked, shipped) << sound.stem;
    }
}

TEST_F(SoundTest, EffectsHeedTheSwitchAndTheMixersVolume) {
    sounds.playSound("SHEEP001", 0, 0.3);
    sounds.playSound(SoundConsts::DRINK_JUICE);
    EXPECT_EQ(sounds.playSound("SHEEP_BLACK001"), nullptr);
    EXPECT_THAT(heard(), ElementsAre("SHEEP_001 once at 0.3", "DrinkJuice once at 0.5"));

    sounds.soundMuteToggle();
    // A muted effect is still found and returned, but leaves nothing in the log; music has its own
    // switch and plays on.
    EXPECT_NE(sounds.playSound(SoundConsts::GO_FRENZY), nullptr);
    sounds.playBackgroundMusic(1);
    EXPECT_THAT(heard(), ElementsAre("Background_001 endless at 1"));
}

TEST_F(SoundTest, TheCurrentMusicIsNotRestartedUntilItHasBeenStopped) {
    sounds.playBackgroundMusic(0);
    // An unknown name neither stops the current piece nor replaces it, so the next call for piece
    // 0 adds no second start.
    sounds.playMusic("no such piece");
    sounds.playBackgroundMusic(0);
    sounds.stopCurrentMusic();
    sounds.playBackgroundMusic(0);
    EXPECT_THAT(heard(),
                ElementsAre("Background_000 endless at 1", "Background_000 stops", "Background_000 endless at 1"));
}

TEST_F(SoundTest, MusicChosenWhileItIsOffLoopsOnceItIsSwitchedOn) {
    sounds.musicMuteToggle();
    EXPECT_EQ(model.IS_MUSIC_MUTED.value, 1);
    sounds.playBackgroundMusic(2);
    EXPECT_THAT(heard(), IsEmpty());

    sounds.musicMuteToggle();
    // The first toggle starts the piece chosen in silence, the second stops it again.
    sounds.musicMuteToggle();
    EXPECT_THAT(heard(), ElementsAre("Background_002 endless at 1", "Background_002 stops"));
}

} // namespace
} // namespace zubble
