#include "platform/storage/files.h"

#include "platform/core/failure.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zubble {

namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 64U << 20U;
/// As many as the system itself follows in one path.
constexpr int MAX_LINKS = 40;
/// As any program makes a file: what the user's umask allows.
constexpr mode_t NEW_FILE_MODE = 0666;

[[noreturn]] void failWithErrno(const std::filesystem::path& file) {
    throw FileError(file, std::strerror(errno));
}

/// Closes a descriptor with itself.
struct Descriptor {
    int number;

    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) {
            ::close(number);
        }
    }
};

/// A regular file, open.
class RegularFile {
public:
    /// Opening without delay lets a pipe with no writer, or no reader, answer at once instead of waiting for one.
    RegularFile(const std::filesystem::path& file, int flags)
        : _file(file), _descriptor{::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, NEW_FILE_MODE)} {
        if (_descriptor.number < 0) {
            if (errno == ENXIO || errno == EISDIR) {
                throw FileError(file, "not a regular file");
            }
            failWithErrno(file);
        }
        struct stat status {};
        if (::fstat(_descriptor.number, &status) != 0) {
            failWithErrno(file);
        }
        if (!S_ISREG(status.st_mode)) {
            throw FileError(file, "not a regular file");
        }
        _size = static_cast<std::uintmax_t>(status.st_size);
        // Reading and writing wait as usual from here on, as they may for a slow disk.
        if (::fcntl(_descriptor.number, F_SETFL, ::fcntl(_descriptor.number, F_GETFL) & ~O_NONBLOCK) != 0) {
            failWithErrno(file);
        }
    }
    std::uintmax_t size() const { return _size; }

    /// Gives the bytes read, which are fewer than asked for only at the end of the file.
    std::size_t read(char* into, std::size_t count) const {
        std::size_t done = 0;
        while (done < count) {
            const ssize_t got = ::read(_descriptor.number, into + done, count - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                failWithErrno(_file);
            }
            if (got == 0) {
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    void write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = ::write(_descriptor.number, text.data(), text.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                failWithErrno(_file);
            }
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

private:
    std::filesystem::path _file;
    Descriptor _descriptor;
    std::uintmax_t _size = 0;
};

} // namespace

void requireRegularFile(const std::filesystem::path& file) {
    const RegularFile opened(file, O_RDONLY);
}

std::string readFile(const std::filesystem::path& file) {
    const RegularFile opened(file, O_RDONLY);
    if (opened.size() > MAX_FILE_BYTES) {
        throw FileError(file, "the file is too large");
    }
    std::string content(opened.size(), '\0');
    if (opened.read(content.data(), content.size()) != content.size()) {
        throw FileError(file, "the file cannot be read");
    }
    return content;
}

void appendToFile(const std::filesystem::path& file, std::string_view text) {
    const RegularFile opened(file, O_WRONLY | O_APPEND | O_CREAT);
    opened.write(text);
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
    _descriptor = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, NEW_FILE_MODE);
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
