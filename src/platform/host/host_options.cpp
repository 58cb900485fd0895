/*
 * Turns the command line into host options, and holds the rules for sizes and folders that go with
 * it. Defaults are filled in first and the parser then writes over those that the user names. A
 * size passes through one check that yields either nothing or a message for the user. Separate
 * helpers fit a stage to a screen and look for the data folder beside the program.
 */
#include "platform/host/host_options.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace zubble {
namespace {

namespace fs = std::filesystem;

constexpr int LARGEST_SIDE = 8192;

// The whole text must be digits: "12a" stops short of the end. Empty text and a number too big for
// an int both leave `pixels` at 0, which the range check refuses.
std::optional<int> parseSide(std::string_view text) {
    int pixels = 0;
    const char* const last = text.data() + text.size();
    if (std::from_chars(text.data(), last, pixels).ptr != last || pixels < 1 || pixels > LARGEST_SIDE) {
        return std::nullopt;
    }
    return pixels;
}

// An unset variable gives an empty path, which is not absolute and so counts as no choice.
fs::path environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path userDataFolder() {
    // The XDG convention ignores a relative path.
    const fs::path chosen = environmentPath("XDG_DATA_HOME");
    return chosen.is_absolute() ? chosen : environmentPath("HOME") / ".local" / "share";
}

} // namespace

std::variant<HostOptions, int> parseCommandLine(int argc, const char* const* argv, const ProgramInfo& program) {
    HostOptions options;
    options.dataFolder = findDataFolder(executableFolder(), program.name);
    options.storageFolder = userDataFolder() / program.name;
    const auto takeSize = [&](const std::string& text) {
        if (const auto mistake = sizeMistake(text, program.stage)) {
            throw CLI::ValidationError("--size", *mistake);
        }
        // The check above has parsed this text already, so there is a value here.
        options.size = *parseSize(text);
    };

    CLI::App parser(program.title, program.name);
    parser.set_version_flag("--version", program.title + " " + program.version);
    reportMistakesInOneLine(parser);
    parser.add_option_function<std::string>("--size", takeSize, "The window's size (default 1280x720)")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen, at its own size");
    parser.add_option("--data", options.dataFolder, "The folder of pictures, sounds and levels")->type_name("DIR");
    parser.add_option("--storage", options.storageFolder, "The folder in which progress is kept")->type_name("DIR");
    parser.add_flag("--adverts", options.adverts, "Show test adverts");
    parser.add_option("--analytics-id", options.analyticsId, "Log play to analytics.jsonl in the storage folder")
        ->type_name("ID");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive here too; the parser prints their text and gives 0 as
        // the exit code.
        return parser.exit(error);
    }
    return options;
}

std::optional<glm::ivec2> parseSize(std::string_view text) {
    // Splits at the first cross, so "1280x720x2" fails on its second half, "720x2".
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(glm::ivec2(*width, *height)) : std::nullopt;
}

std::optional<std::string> sizeMistake(std::string_view text, const StageLimits& limits) {
    const auto size = parseSize(text);
    if (!size) {
        return fmt::format("expected WxH, such as 1280x720, with each side at most {} pixels", LARGEST_SIDE);
    }
    if (size->x < limits.smallest.x || size->y < limits.smallest.y) {
        return fmt::format("{}x{} is too small to play: at least {}x{} is needed", size->x, size->y, limits.smallest.x,
                           limits.smallest.y);
    }
    return std::nullopt;
}

void reportMistakesInOneLine(CLI::App& parser) {
    parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
        std::string_view what = error.what();
        const std::string& name = app->get_name();
        // Some of the parser's messages name the program already.
        if (what.starts_with(name + ": ")) {
            // Drops the name with its colon and space, or the line would show it twice.
            what.remove_prefix(name.size() + 2);
        }
        return fmt::format("{}: {} (see {} --help)\n", name, what, name);
    });
}

glm::ivec2 stageOn(glm::ivec2 screen, const StageLimits& limits) {
    // In whole numbers, so that a screen of exactly the widest or narrowest shape keeps every pixel.
    const glm::ivec2 wide = limits.widest;
    const glm::ivec2 narrow = limits.narrowest;
    // Multiplying crosswise compares the shapes without division. With a widest shape of 2:1, a
    // 2400x1000 screen is too wide (2400 > 2000) and gives a 2000x1000 stage. With a narrowest of
    // 3:4, 600x1000 is too tall (2400 < 3000) and gives 600x800. Division rounds down, so the
    // stage never outgrows the screen, and the max stops a thin one from reaching 0.
    if (screen.x * wide.y > wide.x * screen.y) {
        return {std::max(1, screen.y * wide.x / wide.y), screen.y};
    }
    if (screen.x * narrow.y < narrow.x * screen.y) {
        return {screen.x, std::max(1, screen.x * narrow.y / narrow.x)};
    }
    return screen;
}

fs::path executableFolder() {
    // SDL hands over a string that the caller must free, or null when it cannot tell the folder.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

fs::path findDataFolder(const fs::path& programFolder, std::string_view name) {
    const fs::path candidates[] = {programFolder / "data", programFolder / ".." / "data",
                                   programFolder / ".." / "share" / name / "data"};
    for (const fs::path& candidate : candidates) {
        // With an error code a folder that cannot be examined counts as absent, where the other
        // overload would throw and end the search.
        std::error_code unreadable;
        if (fs::is_directory(candidate / "assets", unreadable)) {
            return candidate.lexically_normal();
        }
    }
    // With no `assets` anywhere the first place is still returned, so the caller gets a path that
    // may not exist.
    return candidates[0];
}

} // namespace zubble
