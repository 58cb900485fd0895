#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zubble {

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
};

/// The options with both folders filled in; or the exit code, once help, the version or what is wrong is printed.
std::variant<HostOptions, int> parseCommandLine(int argc, const char* const* argv, const ProgramInfo& program);

/// Reads "WxH". None unless both are whole numbers of pixels that a screen can have.
std::optional<glm::ivec2> parseSize(std::string_view text);

/// The folder of the running executable.
std::filesystem::path executableFolder();

/// The first of `data`, `../data` and `../share/<name>/data` from `programFolder` that holds assets. When none does
/// it is the first, so that loading fails with the name of a file.
std::filesystem::path findDataFolder(const std::filesystem::path& programFolder, std::string_view name);

} // namespace zubble
