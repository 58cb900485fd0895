/*
 * Checks how the game starts, keeps time and ends: reading options, fitting the stage to a screen,
 * finding the data folder, pacing frames and returning an exit code. The command line tests get
 * back either options to start with or a code to end with, and capture the output around the call
 * to compare it afterwards. The last tests run a sample application, either in a window on SDL's
 * offscreen and dummy drivers or headless on a clock that the test moves forward.
 */
#include "platform/core/failure.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/window_host.h"
#include "platform/storage/temp_folder.h"
#include "support/sample_application.h"

#include <gmock/gmock.h>

#include <csignal>

namespace zubble {
namespace {

using testing::HasSubstr;

// The first name opens the error lines and names the storage folder; the second is printed with
// the version.
const ProgramInfo PROGRAM{"game", "Game", "1.2.3"};

// Puts the program's name in front, because parsing expects an argv whose first entry is not an
// option.
std::variant<HostOptions, int> parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "game");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data(), PROGRAM);
}

TEST(CommandLineTest, TakesEveryOption) {
    const auto options = std::get<HostOptions>(parse({"--size", "800x480", "--fullscreen", "--data", "my data",
                                                      "--storage", "/s", "--adverts", "--analytics-id", "T-1"}));
    EXPECT_EQ(options.size, glm::ivec2(800, 480));
    EXPECT_TRUE(options.fullscreen && options.adverts);
    EXPECT_EQ(options.dataFolder, "my data");
    EXPECT_EQ(options.storageFolder, "/s");
    EXPECT_EQ(options.analyticsId, "T-1");
}

TEST(CommandLineTest, RefusesWhatItDoesNotUnderstandInOneLineThatPointsAtTheHelp) {
    // 99999999999 does not fit a 32-bit int, and a repeated --size is refused even though both
    // values agree. A row must not be empty, since its last word labels a failure.
    const std::vector<const char*> BAD[] = {{"--size", "800"},
                                            {"--size", "0x0"},
                                            {"--size", "800x480px"},
                                            {"--size", "-800x480"},
                                            {"--size", "x480"},
                                            {"--size", "99999999999x480"},
                                            {"--size", "600x400", "--size", "600x400"},
                                            {"--size"},
                                            {"--storage"},
                                            {"--no-such-thing"},
                                            {"stray"}};
    for (const auto& arguments : BAD) {
        SCOPED_TRACE(arguments.back());
        testing::internal::CaptureStderr();
        const auto result = parse(arguments);
        // The pattern must match the whole output, so a second line or a missing line break fails
        // too.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("game: [^\n]+ \\(see game --help\\)\n"));
        EXPECT_THAT(result, testing::VariantWith<int>(testing::Ne(0)));
    }
}

TEST(CommandLineTest, RefusesASizeTooSmallToPlayAndSaysWhatIsNeeded) {
    const ProgramInfo program{.name = "game", .stage = {.smallest = {320, 240}}};
    // The limit is inclusive and holds for each side by itself: 320x240 passes, while one less in
    // height or width is refused however large the other side is.
    for (const auto& [size, accepted] : {std::pair{"320x240", true}, {"2000x239", false}, {"319x2000", false}}) {
        SCOPED_TRACE(size);
        const char* const arguments[] = {"game", "--size", size};
        testing::internal::CaptureStderr();
        const auto result = parseCommandLine(3, arguments, program);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::holds_alternative<HostOptions>(result), accepted);
        if (!accepted) {
            EXPECT_THAT(errors,
                        testing::MatchesRegex("game: --size: [0-9x]+ is too small to play: at least 320x240 [^\n]+\n"));
        }
    }
}

TEST(StageTest, AScreenOfAShapeBeyondTheLimitsShowsTheNearestThatFitsOnIt) {
    // Too wide a screen keeps its height and too narrow a one its width: 3840x1080 gives 1080 * 20
    // / 9 = 2400 across, and 720x1280 gives 720 * 4 / 5 = 576 down. Fractions are dropped, so 300
    // * 20 / 9 = 666.7 becomes 666. Shapes exactly on a limit, 2400x1080 and 1280x1024, stay as
    // they are.
    constexpr StageLimits LIMITS{.narrowest = {5, 4}, .widest = {20, 9}};
    const struct {
        glm::ivec2 screen;
        glm::ivec2 stage;
    } CASES[] = {{{1280, 720}, {1280, 720}},   {{2400, 1080}, {2400, 1080}}, {{1280, 1024}, {1280, 1024}},
                 {{3840, 1080}, {2400, 1080}}, {{5120, 1440}, {3200, 1440}}, {{1280, 300}, {666, 300}},
                 {{720, 1280}, {720, 576}}};
    for (const auto& [screen, stage] : CASES) {
        EXPECT_EQ(stageOn(screen, LIMITS), stage) << screen.x << "x" << screen.y;
        EXPECT_EQ(stageOn(screen, StageLimits{}), screen);
    }
}

TEST(CommandLineTest, HelpAndVersionSucceedWithoutStartingTheGame) {
    for (const auto& [flag, text] : {std::pair{"--help", "--analytics-id"}, {"--version", "Game 1.2.3"}}) {
        testing::internal::CaptureStdout();
        const auto result = parse({flag});
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(text));
        // The int in place of options tells the caller to end, and 0 marks success where a refused
        // command line gives another number.
        EXPECT_THAT(result, testing::VariantWith<int>(0));
    }
}

TEST(CommandLineTest, StorageFollowsTheXdgConvention) {
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(std::get<HostOptions>(parse({})).storageFolder, "/xdg/game");
    // The XDG convention admits absolute paths only, so a relative value is ignored and the
    // default below the home folder is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_TRUE(std::get<HostOptions>(parse({})).storageFolder.string().ends_with(".local/share/game"));
    unsetenv("XDG_DATA_HOME");
}

TEST(CommandLineTest, TheNearestDataFolderWins) {
    const TempFolder root;
    std::filesystem::create_directories(root.path() / "bin");
    // Goes from the farthest folder to the nearest and leaves the earlier ones in place, so each
    // new folder has to win over those already there.
    for (const char* folder : {"share/game/data", "data", "bin/data"}) {
        std::filesystem::create_directories(root.path() / folder / "assets");
        EXPECT_EQ(findDataFolder(root.path() / "bin", "game"), root.path() / folder);
    }
}

TEST(FramePacerTest, KeepsTheBeatButNeverRushesAfterASlowFrame) {
    FramePacer pacer(10);
    EXPECT_EQ(pacer.nextFrameTime(3), 10);
    EXPECT_EQ(pacer.nextFrameTime(17), 20);
    // The beat after 20 would be 30, long past at 95, so the frame is due at once and the beat
    // starts anew from there: the next is 95 + 10 = 105, with no burst to make up for 30, 40 and
    // so on.
    EXPECT_EQ(pacer.nextFrameTime(95), 95);
    EXPECT_EQ(pacer.nextFrameTime(97), 105);
}

/// Runs a sample application in a window and does `act` in every frame.
int runDoing(std::function<void(const HostServices&)> act) {
    // Must be set before the window is opened, because SDL chooses its drivers when it is
    // initialised.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* const arguments[] = {"game", "--size", "200x100"};
    return runInWindow(3, arguments, PROGRAM, [&](const HostServices& services) {
        auto app = std::make_unique<SampleApplication>(services);
        services.runtime.ticks.add(app->root.scope, [&](double) { act(services); });
        return app;
    });
}

TEST(WindowHostTest, EndsWithTheApplicationsCodeOnASignalOrOnAFailure) {
    EXPECT_EQ(runDoing([](const HostServices& services) { services.quit(3); }), 3);
    // The signal's default action would end the whole test program, so getting a 0 back also shows
    // that the host handles it.
    EXPECT_EQ(runDoing([](const HostServices&) { std::raise(SIGTERM); }), 0);

    testing::internal::CaptureStderr();
    const int code = runDoing([](const HostServices&) { throw FileError("level.json", "is broken"); });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("level.json"));
    EXPECT_EQ(code, 1);
}

TEST(HeadlessHostTest, RunsFramesOnItsOwnClockUntilTheApplicationQuits) {
    SampleRun run;
    const HostServices& services = run.host.services();
    services.runtime.timers.after(run.app.root.scope, 2000, [&] { services.quit(4); });
    run.headless.loseContext();
    // Sixty seconds is only the upper bound: the timer quits at 2000 ms, and the clock must stand
    // there afterwards.
    run.headless.run(60);

    EXPECT_EQ(run.host.exitCode(), 4);
    EXPECT_NEAR(services.runtime.clock.now(), 2000, 0.001);
    EXPECT_THAT(run.app.diary, testing::ElementsAre("lost", "restored, no device"));
}

} // namespace
} // namespace zubble
