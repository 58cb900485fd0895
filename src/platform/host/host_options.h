#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace CLI {
class App;
} // namespace CLI

namespace zubble {

/// The stages that an application can lay itself out on. A screen of another shape shows the widest or narrowest of
/// them in its middle, with black bars beside or above it.
struct StageLimits {
    /// In pixels; a screen smaller than this is refused.
    glm::ivec2 smallest{64, 64};
    /// Shapes as width to height, such as 16:9; by default any shape will do.
    glm::ivec2 narrowest{0, 1};
    glm::ivec2 widest{1, 0};
};

/// The largest stage within the limits' shapes that fits on the screen, centred on it.
glm::ivec2 stageOn(glm::ivec2 screen, const StageLimits& limits);

struct HostOptions {
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    std::filesystem::path dataFolder;
    std::filesystem::path storageFolder;
    bool adverts = false;
    /// Empty leaves analytics off.
    std::string analyticsId;
};

struct ProgramInfo {
    /// Of the command and of its folders.
    std::string name;
    /// Of the window.
    std::string title;
    std::string version;
    StageLimits stage;
};

/// The options with both folders filled in; or the exit code, once help, the version or what is wrong is printed.
std::variant<HostOptions, int> parseCommandLine(int argc, const char* const* argv, const ProgramInfo& program);

/// Reads "WxH". None unless both are whole numbers of pixels that a screen can have.
std::optional<glm::ivec2> parseSize(std::string_view text);

/// Why that is no `--size` within the limits, or nothing when it is one.
std::optional<std::string> sizeMistake(std::string_view text, const StageLimits& limits);

/// Makes the parser report a mistake in its command line as one line on standard error, which names the program and
/// points at `--help`.
void reportMistakesInOneLine(CLI::App& parser);

/// The folder of the running executable.
std::filesystem::path executableFolder();

/// The first of `data`, `../data` and `../share/<name>/data` from `programFolder` that holds assets. When none does
/// it is the first, so that loading fails with the name of a file.
std::filesystem::path findDataFolder(const std::filesystem::path& programFolder, std::string_view name);

} // namespace zubble
