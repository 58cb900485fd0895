/*
 * Checks which sound files are accepted and what the mixer really plays. The first test loads
 * broken files under two driver settings and expects the same refusals from both. The mixer tests
 * let SDL write its output to a file and measure the loudest sample in it, so volume, repeats and
 * pauses are judged by the sound itself. The driver is chosen through environment variables, which
 * must be set before openSoundCard() is called.
 */
#include "platform/audio/audio_registry.h"
#include "platform/core/failure.h"
#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace zubble {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const std::filesystem::path SOUNDS = ZUBBLE_SOURCE_DIR "/data/sounds";

/// Frames of 128 kbit/s at 44.1 kHz, which are all 417 bytes long, filled with noise where the sound should be.
std::string framesOfNoise(int count) {
    constexpr std::string_view HEADER = "\xFF\xFB\x90\xC4";
    // 144 * 128000 / 44100 is 417.9, and a frame without padding drops the fraction.
    constexpr std::size_t FRAME_BYTES = 417;
    std::string frames;
    for (int frame = 0; frame < count; ++frame) {
        frames += HEADER;
        for (std::size_t byte = HEADER.size(); byte < FRAME_BYTES; ++byte) {
            // The remainder lies between 0 and 250, so no filler byte is 0xFF, the byte with which
            // a frame header starts. The only headers are the real ones.
            frames += static_cast<char>((frame * 131 + byte * 71) % 251);
        }
    }
    return frames;
}

TEST(AudioTest, TheCardAndSilenceRefuseTheSameFilesEachInOneLineOfTheirOwn) {
    const TempFolder folder;
    const std::string sound = readFile(SOUNDS / "BUTTON_000.mp3");
    folder.write("text.mp3", "This is not a sound at all.");
    folder.write("empty.mp3", "");
    // 100 bytes end within the first frame, hence the "byte 0" in the expected message.
    folder.write("cut.mp3", sound.substr(0, 100));
    // Five foreign bytes in the middle push all later frames away from where the preceding ones
    // say they begin.
    folder.write("patched.mp3", sound.substr(0, sound.size() / 2) + "patch" + sound.substr(sound.size() / 2));
    ASSERT_EQ(mkfifo((folder.path() / "pipe.mp3").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path() / "folder.mp3");
    const std::pair<const char*, const char*> REFUSED[] = {
        {"text.mp3", "not an MP3 file"},      {"empty.mp3", "not an MP3 file"},
        {"missing.mp3", "No such file"},      {"cut.mp3", "cut short inside the frame at byte 0"},
        {"patched.mp3", "damaged: no frame"}, {"pipe.mp3", "not a regular file"},
        {"folder.mp3", "not a regular file"}};
    // The decoder stumbles over every frame of this one, but it has the form of an MP3.
    folder.write("noise.mp3", framesOfNoise(20));

    // The second name matches no driver, so the registry has to work without a card and still
    // judge files alike.
    for (const char* driver : {"dummy", "no-such-card"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioRegistry registry(openSoundCard());
        for (const auto& [refusedName, cause] : REFUSED) {
            // A lambda cannot capture a structured binding in every compiler.
            const char* const name = refusedName;
            testing::internal::CaptureStderr();
            EXPECT_THAT([&] { registry.load("key", SoundKind::Effect, folder.path() / name); },
                        testing::ThrowsMessage<FileError>(AllOf(HasSubstr(name), HasSubstr(cause))));
            // The cause travels in the exception alone; a line printed here as well would report
            // it twice.
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        }
        // All refused files used this one key, so a single look shows that none left an entry
        // behind.
        EXPECT_EQ(registry.find("key"), nullptr);

        testing::internal::CaptureStderr();
        // Both kinds are tried, as each must accept the file without a word on standard error from
        // the decoder.
        for (const SoundKind kind : {SoundKind::Effect, SoundKind::Music}) {
            registry.load(kind == SoundKind::Effect ? "noise" : "noisy music", kind, folder.path() / "noise.mp3");
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

/// Listens to the real mixer, which writes to a file as fast as it can.
struct MixerTest : testing::Test {
    // Two channels of 16-bit samples: 44100 * 2 * 2 = 176400 bytes.
    static constexpr std::size_t BYTES_PER_SECOND = 44100 * 2 * sizeof(std::int16_t);

    MixerTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        // The registry is optional so that it can be built here, after the variables are set, and
        // not with the other members.
        registry.emplace(openSoundCard());
        // A short sound serves as music too, so that its passes can be counted.
        registry->load("effect", SoundKind::Effect, SOUNDS / "BUTTON_000.mp3");
        registry->load("music", SoundKind::Music, SOUNDS / "BUTTON_000.mp3");
        registry->load("other music", SoundKind::Music, SOUNDS / "MENU_MUSIC_000.mp3");
    }

    /// The loudest sample in the second that begins two seconds of sound from now.
    int peakLater() const {
        // Rounding down to 4 bytes starts at a whole pair of samples: a size of 1003 gives 1000 +
        // 352800. The two seconds skipped let sound from before the call die away.
        const auto start = std::filesystem::file_size(output) / 4 * 4 + 2 * BYTES_PER_SECOND;
        // Reading before the whole second is there would leave zeros in the samples, which look
        // like silence.
        while (std::filesystem::file_size(output) < start + BYTES_PER_SECOND) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::vector<std::int16_t> samples(BYTES_PER_SECOND / sizeof(std::int16_t));
        std::ifstream(output, std::ios::binary)
            .seekg(start)
            .read(reinterpret_cast<char*>(samples.data()), BYTES_PER_SECOND);
        // Only the positive side of the wave counts; silence gives 0.
        return std::ranges::max(samples);
    }

    TempFolder folder;
    std::filesystem::path output = folder.path() / "mixed.raw";
    // Declared after the folder, so the registry is destroyed before the folder that holds its
    // output.
    std::optional<AudioRegistry> registry;
};

TEST_F(MixerTest, AnEffectHasOneVoiceAndPlaysAtTheLesserVolume) {
    Sound& effect = *registry->find("effect");
    effect.play(ENDLESS_REPEATS, 1);
    const int full = peakLater();
    ASSERT_GT(full, 1000);

    registry->effectVolume = 0.5;
    effect.play(ENDLESS_REPEATS, 1);
    // Had the first endless voice gone on beside the second, the peak would not have dropped to
    // half. The margin of 2 allows for rounding.
    EXPECT_NEAR(peakLater(), full / 2.0, 2);
    effect.play(ENDLESS_REPEATS, 0.25);
    // The lesser of 0.5 and 0.25 counts; their product would give an eighth.
    EXPECT_NEAR(peakLater(), full / 4.0, 2);
    // No repeats: the sound plays once, replaces the endless voice and is over before the measured
    // second begins.
    effect.play(0, 1);
    EXPECT_EQ(peakLater(), 0);
}

TEST_F(MixerTest, MusicLoopsAndWaitsWhileTheApplicationIsInactive) {
    registry->setActive(false);
    registry->find("music")->play(ENDLESS_REPEATS, 1);
    registry->find("effect")->play(ENDLESS_REPEATS, 1);
    EXPECT_EQ(peakLater(), 0);

    // With the effect stopped, whatever is heard next must be the music. Stopping the other music
    // must not touch the one that waits.
    registry->find("effect")->stop();
    registry->find("other music")->stop();
    registry->setActive(true);
    // The sound is short, so hearing it after two seconds also shows that it repeats.
    EXPECT_GT(peakLater(), 1000);

    registry->find("music")->stop();
    // Going inactive and back must not revive music that was stopped in between.
    registry->setActive(false);
    registry->setActive(true);
    EXPECT_EQ(peakLater(), 0);
}

} // namespace
} // namespace zubble
