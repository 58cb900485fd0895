#pragma once

#include <filesystem>
#include <string>

namespace zubble {

/// The whole content of a file. Throws `FileError` when it is no regular file, unreadable or unreasonably large.
std::string readFile(const std::filesystem::path& file);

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
