#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace zubble {

/// A file that is missing, broken or cannot be written. `what()` is one line: the file, then the cause.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, std::string_view cause);
};

/// Writes the message to standard error as exactly one line.
void reportFailure(std::string_view message);

} // namespace zubble
