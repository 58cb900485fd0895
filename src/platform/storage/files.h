#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zubble {

// Every file that the game reads or adds to goes through one of these. None of them ever waits on what stands at the
// path: a pipe, a device or a folder is refused at once with a `FileError`, "not a regular file", as is a missing or
// unreadable file. Links are followed.

/// Throws unless the path leads to a regular file that can be opened for reading. For readers in libraries that take
/// a path and open it themselves; where a reader can take bytes, `readFile` leaves no time for the file to change.
void requireRegularFile(const std::filesystem::path& file);

/// The whole content of a regular file. Throws `FileError` as above, and when the file is unreasonably large.
std::string readFile(const std::filesystem::path& file);

/// Adds `text` at the end of a regular file, which is made when it is missing. Throws `FileError` as above, and
/// when the text cannot be written whole.
void appendToFile(const std::filesystem::path& file, std::string_view text);

/// Keeps a folder to one holder at a time, among all programs that ask. The system lets go of it when a holder dies.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws `FileError` when that fails or the folder is held already.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

} // namespace zubble
