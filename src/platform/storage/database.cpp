#include "platform/storage/database.h"

#include "platform/core/failure.h"

#include <sqlite3.h>

namespace zubble {

namespace {

constexpr int BUSY_TIMEOUT_MILLISECONDS = 1000;
/// A damaged file can make a statement run for ever; no sound one comes near this.
constexpr int MAX_STEPS_PER_STATEMENT = 5'000'000;

/// SQLite would wait on a pipe, and takes a file of one byte for an empty database and overwrites it.
bool couldBeDatabase(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return !exists(status) || (is_regular_file(status) && std::filesystem::file_size(file, error) != 1);
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; auto& value : row) {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            value = sqlite3_column_int64(statement, column);
        }
        ++column;
    }
    return row;
}

} // namespace

Database::Database(std::filesystem::path file) : _file(std::move(file)), _connection(nullptr, sqlite3_close) {
    if (!couldBeDatabase(_file)) {
        throw FileError(_file, sqlite3_errstr(SQLITE_NOTADB));
    }

    sqlite3* connection = nullptr;
    const int status = sqlite3_open(_file.c_str(), &connection);
    _connection.reset(connection);
    if (status != SQLITE_OK) {
        fail();
    }
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLISECONDS);
    const auto interrupt = [](void*) { return 1; };
    sqlite3_progress_handler(connection, MAX_STEPS_PER_STATEMENT, interrupt, nullptr);
}

std::vector<Database::Row> Database::execute(std::string_view sql, const std::vector<std::int64_t>& values) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) !=
        SQLITE_OK) {
        fail();
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    for (int index = 1; const std::int64_t value : values) {
        if (sqlite3_bind_int64(prepared, index++, value) != SQLITE_OK) {
            fail();
        }
    }

    std::vector<Row> rows;
    for (int status = sqlite3_step(prepared); status != SQLITE_DONE; status = sqlite3_step(prepared)) {
        if (status != SQLITE_ROW) {
            fail();
        }
        rows.push_back(readRow(prepared));
    }
    return rows;
}

void Database::transaction(const std::function<void()>& work) {
    execute("BEGIN");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        // This fails, harmlessly, after the errors that make SQLite roll back by itself.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::fail() const {
    throw FileError(_file, sqlite3_errmsg(_connection.get()));
}

} // namespace zubble
