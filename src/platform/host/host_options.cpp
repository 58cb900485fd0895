#include "platform/host/host_options.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <charconv>
#include <cstdlib>

namespace zubble {
namespace {

namespace fs = std::filesystem;

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;

std::optional<int> parseSide(std::string_view text) {
    int pixels = 0;
    const char* const last = text.data() + text.size();
    if (std::from_chars(text.data(), last, pixels).ptr != last || pixels < SMALLEST_SIDE || pixels > LARGEST_SIDE) {
        return std::nullopt;
    }
    return pixels;
}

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
    const auto takeSize = [&options](const std::string& text) {
        const auto size = parseSize(text);
        if (!size) {
            throw CLI::ValidationError("--size", "expected WxH, each from " + std::to_string(SMALLEST_SIDE) + " to " +
                                                     std::to_string(LARGEST_SIDE) + " pixels");
        }
        options.size = *size;
    };

    CLI::App parser(program.title, program.name);
    parser.set_version_flag("--version", program.title + " " + program.version);
    parser.failure_message(CLI::FailureMessage::help);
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
        return parser.exit(error);
    }
    return options;
}

std::optional<glm::ivec2> parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(glm::ivec2(*width, *height)) : std::nullopt;
}

fs::path executableFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : ".";
}

fs::path findDataFolder(const fs::path& programFolder, std::string_view name) {
    const fs::path candidates[] = {programFolder / "data", programFolder / ".." / "data",
                                   programFolder / ".." / "share" / name / "data"};
    for (const fs::path& candidate : candidates) {
        std::error_code unreadable;
        if (fs::is_directory(candidate / "assets", unreadable)) {
            return candidate.lexically_normal();
        }
    }
    return candidates[0];
}

} // namespace zubble
