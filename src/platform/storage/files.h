#pragma once

#include <filesystem>
#include <string>

namespace zubble {

/// The whole content of a file. Throws `FileError` when it is no regular file, unreadable or unreasonably large.
std::string readFile(const std::filesystem::path& file);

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
