#include "levels/course.h"
#include "levels/elevation.h"
#include "levels/statement.h"
#include "playtest/level_trial.h"
#include "playtest/needed_turns.h"
#include "workshop/contact_sheets.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sstream>

namespace {

using namespace zubble;
namespace fs = std::filesystem;

constexpr glm::ivec2 SIDES_STAGE{1920, 1080};
constexpr int SIDES_COLUMNS = 2;
constexpr int PLAY_COLUMNS = 3;
constexpr std::size_t PLAY_SHOTS = 12;

enum class Trace { None, Intentions, Steps };

HeadlessOptions gameOptions(int framesPerSecond) {
    return {.host = {.dataFolder = findDataFolder(executableFolder(), "zubble")},
            .framesPerSecond = 1.0 * framesPerSecond};
}

void printMaps(const LevelSource& level) {
    for (const ViewId view : {ViewId::Front, ViewId::Right, ViewId::Back, ViewId::Left}) {
        fmt::print("{}\n", Elevation(level, view).map());
    }
}

FlightRecord flyOnce(const Route& route, int framesPerSecond, Trace trace) {
    LevelTrial trial(route.level, gameOptions(framesPerSecond));
    Pilot pilot(trial.driver, route);
    const Clock& clock = trial.driver.game().settings.runtime.clock;
    const auto print = [&, start = clock.now()](std::string_view what) {
        fmt::print("{:6.1f} s  {:<26}{}\n", (clock.now() - start) / 1000, what, pilot.whereabouts());
    };
    Scope scope;
    if (trace != Trace::None) {
        pilot.fulfilled.add(scope, [&](const Intention& intention) { print(intention.text); });
    }
    if (trace == Trace::Steps) {
        pilot.stepped.add(scope, [&](int steering) { print(steering < 0 ? "  <" : steering > 0 ? "    >" : "   ."); });
    }
    return pilot.fly();
}

/// The trial rates, or only the one asked for.
std::vector<int> ratesToFly(std::optional<int> onlyRate) {
    std::vector<int> rates;
    for (const int framesPerSecond : TRIAL_FRAME_RATES) {
        if (framesPerSecond == onlyRate.value_or(framesPerSecond)) {
            rates.push_back(framesPerSecond);
        }
    }
    return rates;
}

/// Tells whether the route proves the level.
bool fly(const LevelSource& level, std::optional<int> onlyRate, Trace trace) {
    const Route route = loadRoute(level);
    const std::optional<SingleLevelData> entry = levelOfSource(level.file);
    bool proven = true;
    for (const int framesPerSecond : ratesToFly(onlyRate)) {
        fmt::print("{} at {} fps:{}", level.file.stem().string(), framesPerSecond, trace == Trace::None ? ' ' : '\n');
        const FlightRecord flight = flyOnce(route, framesPerSecond, trace);
        const LevelCompleteVars& result = flight.result;
        fmt::print("{} white, {} black, {} turns, {} replans, out of sight {} %, {:.1f} s", result.whiteSheepGathered,
                   result.blackSheepGathered, flight.turns, flight.replans,
                   100 * flight.stepsOutOfSight / std::max(flight.steps, 1), result.totalTime / 1000.0);
        if (entry) {
            const std::vector<std::string> broken = brokenRules(*entry, flight);
            fmt::print(" of {:.1f} s ({} %): {}{}", entry->levelTime / 1000.0,
                       100 * result.totalTime / entry->levelTime,
                       broken.empty() ? "ok" : "FAILED: ", fmt::join(broken, "; "));
            proven &= broken.empty();
        }
        fmt::print("\n");
    }
    return proven;
}

/// Tells whether every turn of the route is needed.
bool flyWithoutTurns(const LevelSource& level, std::optional<int> onlyRate) {
    const Route route = loadRoute(level);
    const std::size_t tries = routesWithoutTurns(route).size();
    bool allNeeded = true;
    for (const int framesPerSecond : ratesToFly(onlyRate)) {
        const std::vector<std::string> notNeeded = turnsNotNeeded(route, gameOptions(framesPerSecond));
        fmt::print("{} at {} fps: {} of {} routes without turns fail{}{}\n", level.file.stem().string(),
                   framesPerSecond, tries - notNeeded.size(), tries, notNeeded.empty() ? "" : "; FAILED: won without ",
                   fmt::join(notNeeded, "; without "));
        allNeeded &= notNeeded.empty();
    }
    return allNeeded;
}

void saveSheet(const std::vector<Bitmap>& pictures, int columns, const fs::path& file, std::string_view contents) {
    makeSheet(pictures, columns).savePng(file);
    fmt::print("{}: {}\n", file.string(), contents);
}

void drawSides(const LevelSource& level, const fs::path& file) {
    HeadlessOptions options = gameOptions(TRIAL_FRAME_RATES[0]);
    options.host.size = SIDES_STAGE;
    LevelTrial trial(level, options);
    saveSheet(shootFourSides(trial.driver, level), SIDES_COLUMNS, file, "front, right; back, left");
}

/// A route that fails is shown as far as it gets.
bool drawPlay(const Route& route, const fs::path& file, std::optional<glm::ivec2> screen) {
    HeadlessOptions options = gameOptions(TRIAL_FRAME_RATES[0]);
    if (screen) {
        options.host.size = *screen;
    }
    LevelTrial trial(route.level, options);
    Pilot pilot(trial.driver, route);
    std::vector<Bitmap> shots{takeSmallShot(trial.driver)};
    std::vector<std::string> moments{"start"};
    const auto shoot = [&](const std::string& moment) {
        shots.push_back(takeSmallShot(trial.driver));
        moments.push_back(moment);
    };

    Scope scope;
    std::size_t done = 0;
    pilot.fulfilled.add(scope, [&](const Intention& intention) {
        const bool isDue = ++done * PLAY_SHOTS >= shots.size() * route.intentions.size();
        if (isDue && intention.kind != Intention::Kind::House) {
            shoot(intention.text);
        }
    });
    bool won = true;
    try {
        pilot.fly();
    } catch (const SourceError& failure) {
        fmt::print("{}\n", failure.what());
        shoot("failure");
        won = false;
    }
    saveSheet(shots, PLAY_COLUMNS, file, fmt::format("{}", fmt::join(moments, ", ")));
    return won;
}

bool drawSheets(const LevelSource& level, const fs::path& folder, std::optional<glm::ivec2> playScreen) {
    fs::create_directories(folder);
    const std::string stem = (folder / level.file.stem()).string();
    drawSides(level, stem + "_sides.png");
    return !fs::exists(routePathOf(level.file)) || drawPlay(loadRoute(level), stem + "_play.png", playScreen);
}

int run(int argc, char** argv) {
    CLI::App commandLine("A level designer's tools; docs/levels.md explains them.", "workshop");
    commandLine.require_subcommand(1);
    std::vector<std::string> sources;
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = commandLine.add_subcommand(name, description);
        command->add_option("SOURCE", sources, "One or more .level files")->required();
        return command;
    };
    const CLI::App* mapCommand = addCommand("map", "Prints the four views as letters");
    CLI::App* flyCommand = addCommand("fly", "Flies the route at 60 and at 30 frames a second");
    std::optional<int> onlyRate;
    flyCommand->add_option("--fps", onlyRate, "Only at this rate")->check(CLI::IsMember({60, 30}));
    bool trace = false;
    bool steps = false;
    flyCommand->add_flag("--trace", trace, "Prints a line for each intention");
    flyCommand->add_flag("--steps", steps, "And one for each tenth of a second");
    CLI::App* turnsCommand = addCommand("turns", "Flies the route without each of its turns, which must fail");
    turnsCommand->add_option("--fps", onlyRate, "Only at this rate")->check(CLI::IsMember({60, 30}));
    std::string folder;
    CLI::App* sheetCommand = addCommand("sheet", "Draws the level from its four sides, and moments of its route");
    sheetCommand->add_option("--out", folder, "The folder for the pictures")->required();
    std::optional<glm::ivec2> playScreen;
    sheetCommand
        ->add_option_function<std::string>(
            "--size",
            [&](const std::string& text) {
                glm::ivec2 size{0};
                char by = 0;
                std::istringstream stream(text);
                if (!(stream >> size.x >> by >> size.y) || by != 'x' || !stream.eof() || size.x < 320 ||
                    size.y < 240) {
                    throw CLI::ValidationError("--size", "give it as WIDTHxHEIGHT, at least 320x240");
                }
                playScreen = size;
            },
            "The screen of the moments of the route, such as 1024x768")
        ->type_name("WxH");
    CLI11_PARSE(commandLine, argc, argv);

    bool allWell = true;
    for (const std::string& source : sources) {
        try {
            const CheckedLevel level = loadLevelSource(source);
            for (const std::string& warning : level.warnings) {
                fmt::print("{}\n", warning);
            }
            if (*mapCommand) {
                printMaps(level.source);
            } else if (*turnsCommand) {
                allWell &= flyWithoutTurns(level.source, onlyRate);
            } else if (*flyCommand) {
                allWell &= fly(level.source, onlyRate, steps ? Trace::Steps : trace ? Trace::Intentions : Trace::None);
            } else {
                allWell &= drawSheets(level.source, folder, playScreen);
            }
        } catch (const std::runtime_error& failure) {
            fmt::print("FAILED\n{}\n", failure.what());
            allWell = false;
        }
    }
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "workshop: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
