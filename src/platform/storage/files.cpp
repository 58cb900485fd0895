#include "platform/storage/files.h"

#include "platform/core/failure.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace zubble {

namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 64U << 20U;
/// As many as the system itself follows in one path.
constexpr int MAX_LINKS = 40;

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

void makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw FileError(folder, "the folder cannot be made: " + error.message());
    }
}

std::filesystem::path resolveWithin(const std::filesystem::path& folder, const std::filesystem::path& name) {
    std::error_code error;
    const std::filesystem::path home = std::filesystem::canonical(folder, error);
    if (error) {
        throw FileError(folder, error.message());
    }
    std::filesystem::path file = home / name;
    for (int links = 0; !error; ++links) {
        file = std::filesystem::weakly_canonical(file, error);
        // What is left is a link that leads nowhere yet: its target is where the file would be made.
        if (error || !std::filesystem::is_symlink(std::filesystem::symlink_status(file))) {
            break;
        }
        if (links == MAX_LINKS) {
            throw FileError(folder / name, "too many links");
        }
        file = file.parent_path() / std::filesystem::read_symlink(file, error);
    }
    if (error) {
        throw FileError(folder / name, error.message());
    }
    const std::filesystem::path inside = file.lexically_relative(home);
    if (inside.empty() || *inside.begin() == "..") {
        throw FileError(folder / name, "a link out of the folder, to " + file.string());
    }
    return file;
}

FileLock::FileLock(const std::filesystem::path& file) {
    // Not blocking, so that a pipe in its place cannot hold the program up before it is turned away.
    _descriptor = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (_descriptor < 0) {
        throw FileError(file, std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(_descriptor);
        throw FileError(file, "not a regular file");
    }
    // Any other error means a file system without locks, which is no reason to refuse it.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(_descriptor);
        throw FileError(file, "in use by another running copy of the program");
    }
}

FileLock::~FileLock() {
    ::close(_descriptor);
}

} // namespace zubble
