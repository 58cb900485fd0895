#pragma once

#include "platform/core/failure.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;

namespace zubble {

/// Why a statement failed, as far as the person at the machine can do something about it.
enum class DatabaseFault {
    /// The disk, a quota or a size limit leaves no room for the file to grow.
    NoRoom,
    /// The file or its folder may not be written.
    ReadOnly,
    Other,
};

/// A failure of the database: a `FileError`, with its fault.
class DatabaseError : public FileError {
public:
    DatabaseError(const std::filesystem::path& file, std::string_view cause, DatabaseFault fault)
        : FileError(file, cause), fault(fault) {}

    DatabaseFault fault;
};

/// A synchronous connection to an SQLite file of whole numbers. Every failure is thrown as a `DatabaseError`.
class Database {
public:
    /// A value that is null or no number is absent.
    using Row = std::vector<std::optional<std::int64_t>>;

    /// Makes the file when it is missing. One that is no regular file, no database or damaged fails here, untouched.
    explicit Database(std::filesystem::path file);

    /// Runs one statement to its end, with the values bound to its "?" marks in order, and gives its rows.
    std::vector<Row> execute(std::string_view sql, const std::vector<std::int64_t>& values = {});

    /// Keeps all that `work` writes, or, when it throws or the program dies, none of it.
    void transaction(const std::function<void()>& work);

private:
    void checkIntegrity();
    [[noreturn]] void fail() const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace zubble
