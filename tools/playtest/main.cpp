/*
 * Turns the command line into driver options, starts the game with them and feeds it a script.
 * Exceptions from any of these steps end up in main, which prints them to standard error and gives
 * a failing exit code. Results of the script go to standard output, so the two do not mix.
 */
#include "platform/storage/temp_folder.h"
#include "playtest/game_driver.h"
#include "playtest/script.h"
#include "screens/layout.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

using namespace zubble;

int run(int argc, char** argv) {
    DriverOptions options;
    HostOptions& host = options.headless.host;
    host.dataFolder = findDataFolder(executableFolder(), "zubble");
    std::string size = "1280x720";
    std::string scriptFile;

    CLI::App app("Plays Zubble without a window, on a virtual clock, from a script.", "playtest");
    app.add_option("--data", host.dataFolder, "The game's data folder");
    app.add_option("--storage", host.storageFolder, "Where progress is kept; by default a fresh temporary folder");
    // CLI11 takes an empty string from a check as approval, hence the fallback when there is no
    // mistake.
    app.add_option("--size", size, "The screen, as WxH")->capture_default_str()->check([](const std::string& text) {
        return sizeMistake(text, Layout::STAGE_LIMITS).value_or("");
    });
    app.add_option("--fps", options.headless.framesPerSecond, "Frames a second")->check(CLI::Range(1, 1000));
    app.add_option("--seed", options.headless.seed, "The seed of all chance");
    app.add_option("--level", options.levelFile, "Stands in for whichever level file is loaded");
    app.add_flag("--adverts", host.adverts, "Shows test adverts");
    app.add_option("script", scriptFile, "One command a line; by default standard input")->check(CLI::ExistingFile);
    reportMistakesInOneLine(app);
    // On a mistake or a call for help this macro returns from run, so the code below sees only
    // options that passed their checks.
    CLI11_PARSE(app, argc, argv);

    host.size = *parseSize(size);
    // Declared before the driver, so that a temporary store is removed only after the game that
    // uses it has gone.
    std::optional<TempFolder> storage;
    if (host.storageFolder.empty()) {
        host.storageFolder = storage.emplace().path();
    }

    GameDriver driver(options);
    std::ifstream file(scriptFile);
    runScript(driver, scriptFile.empty() ? std::cin : file, std::cout);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
