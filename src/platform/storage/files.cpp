#include "platform/storage/files.h"

#include "platform/core/failure.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace zubble {

namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 64U << 20U;

} // namespace

std::string readFile(const std::filesystem::path& file) {
    // Asking for the size also turns away folders, pipes and devices, which could block or never end.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        throw FileError(file, error.message());
    }
    if (size > MAX_FILE_BYTES) {
        throw FileError(file, "the file is too large");
    }

    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) {
        throw FileError(file, "the file cannot be read");
    }
    return content;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw FileError(folder, "the folder cannot be made: " + error.message());
    }

    _descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        throw FileError(folder, std::strerror(errno));
    }
    // Any other error means a file system without locks, which is no reason to refuse it.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(_descriptor);
        throw FileError(folder, "in use by another running copy of the program");
    }
}

FolderLock::~FolderLock() {
    ::close(_descriptor);
}

} // namespace zubble
