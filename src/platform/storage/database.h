#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;

namespace zubble {

/// A synchronous connection to an SQLite file of whole numbers. Every failure is thrown as a `FileError`.
class Database {
public:
    /// A value that is null or no number is absent.
    using Row = std::vector<std::optional<std::int64_t>>;

    /// Makes the file when it is missing. One that is no database fails here or at the first statement, untouched.
    explicit Database(std::filesystem::path file);

    /// Runs one statement to its end, with the values bound to its "?" marks in order, and gives its rows.
    std::vector<Row> execute(std::string_view sql, const std::vector<std::int64_t>& values = {});

    /// Keeps all that `work` writes, or, when it throws or the program dies, none of it.
    void transaction(const std::function<void()>& work);

private:
    [[noreturn]] void fail() const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace zubble
