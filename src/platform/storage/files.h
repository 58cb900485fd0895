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

/// Makes the folder, and those on its way, when it is missing. Throws `FileError` when that fails.
void makeFolder(const std::filesystem::path& folder);

/// The file that `name` stands for in `folder`, which must exist, with every link on the way followed; the file
/// itself need not exist. Throws `FileError` when a link leads out of the folder, or nowhere.
std::filesystem::path resolveWithin(const std::filesystem::path& folder, const std::filesystem::path& name);

/// Keeps a file to one holder at a time, among all programs that ask, by whichever name or link they reach it. The
/// system lets go of it when a holder dies. It does not stand in the way of SQLite's own locks on the same file.
class FileLock {
public:
    /// Makes the file, empty, when it is missing; `file` must be no link. Throws `FileError` when the file cannot be
    /// opened, is no regular file or is held already.
    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    /// Whoever opened the file in this process must have closed it by then, or its own locks would go as well.
    ~FileLock();

private:
    int _descriptor;
};

} // namespace zubble
