/*
 * Opens an SQLite file, proves it sound and then runs statements that take and give whole numbers.
 * The constructor turns away what cannot be a database before SQLite touches it, then sets the
 * wait and step limits, which hold for the integrity check and for every later statement. Errors
 * that SQLite reports end in `fail`, which reads the last error off the connection, so nothing
 * else may use the connection in between.
 */
#include "platform/storage/database.h"

#include "platform/core/failure.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <string>

namespace zubble {

namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 1000;
/// A damaged file can make a statement run for ever; no sound one comes near this.
constexpr int MAX_STEPS_PER_STATEMENT = 5'000'000;

/// SQLite would wait on a pipe, and takes a file of one byte for an empty database and overwrites it.
bool couldBeDatabase(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A missing file passes, so that SQLite can make it. So does one whose status or size cannot
    // be read: opening it then decides.
    return !exists(status) || (is_regular_file(status) && std::filesystem::file_size(file, error) != 1);
}

DatabaseFault faultOf(sqlite3* connection) {
    // The low byte is the primary code: SQLITE_IOERR_WRITE, 778, becomes 10, SQLITE_IOERR. Without
    // the mask the comparisons below would miss the extended codes.
    const int code = sqlite3_extended_errcode(connection) & 0xFF;
    const int systemError = sqlite3_system_errno(connection);
    if (code == SQLITE_FULL ||
        (code == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG))) {
        return DatabaseFault::NoRoom;
    }
    if (code == SQLITE_READONLY || code == SQLITE_PERM ||
        (code == SQLITE_CANTOPEN && (systemError == EACCES || systemError == EROFS))) {
        return DatabaseFault::ReadOnly;
    }
    return DatabaseFault::Other;
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; auto& value : row) {
        const int type = sqlite3_column_type(statement, column);
        // Null, text and blobs leave the value absent. A fraction is cut towards zero, so 2.7
        // reads as 2.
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
        throw DatabaseError(_file, sqlite3_errstr(SQLITE_NOTADB), DatabaseFault::Other);
    }

    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the status is looked at, because a failed open usually still gives a
    // connection, which must be closed and holds the message for `fail`.
    _connection.reset(connection);
    if (status != SQLITE_OK) {
        fail();
    }
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLISECONDS);
    // A result other than zero interrupts the statement, so the first call, after the full number
    // of steps, ends it.
    const auto interrupt = [](void*) { return 1; };
    sqlite3_progress_handler(connection, MAX_STEPS_PER_STATEMENT, interrupt, nullptr);
    checkIntegrity();
}

void Database::checkIntegrity() {
    // A page that is cut off or garbled reads as missing rows, without any error, so it must be looked for.
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), "PRAGMA quick_check(1)", -1, &prepared, nullptr) != SQLITE_OK) {
        fail();
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    if (sqlite3_step(prepared) != SQLITE_ROW) {
        fail();
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    // No text counts as damage, since only "ok" passes.
    std::string verdict = text ? text : "";
    if (verdict != "ok") {
        // The first line only names the database, "main".
        if (const auto lineEnd = verdict.find('\n'); verdict.starts_with("***") && lineEnd != std::string::npos) {
            verdict.erase(0, lineEnd + 1);
        }
        throw DatabaseError(_file, fmt::format("the file is damaged: {}", verdict), DatabaseFault::Other);
    }
}

std::vector<Database::Row> Database::execute(std::string_view sql, const std::vector<std::int64_t>& values) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) !=
        SQLITE_OK) {
        fail();
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    // SQLite counts parameters from 1. A value too many fails here; a mark without a value stays
    // null.
    for (int index = 1; const std::int64_t value : values) {
        if (sqlite3_bind_int64(prepared, index++, value) != SQLITE_OK) {
            fail();
        }
    }

    std::vector<Row> rows;
    // Each row is copied out before the next step replaces it. A statement without results, such
    // as "BEGIN", is done at once and gives no rows.
    for (int status = sqlite3_step(prepared); status != SQLITE_DONE; status = sqlite3_step(prepared)) {
        if (status != SQLITE_ROW) {
            fail();
        }
        rows.push_back(readRow(prepared));
    }
    return rows;
}

void Database::transaction(const std::function<void()>& work) {
    // Outside the try, because a nested call fails here and must not itself roll back the
    // transaction around it.
    execute("BEGIN");
    try {
        work();
        // Inside the try, because a commit that fails as busy leaves the transaction open.
        execute("COMMIT");
    } catch (...) {
        // This fails, harmlessly, after the errors that make SQLite roll back by itself.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::fail() const {
    sqlite3* connection = _connection.get();
    const std::string_view cause = sqlite3_errmsg(connection);
    throw DatabaseError(_file,
                        (sqlite3_extended_errcode(connection) & 0xFF) == SQLITE_CORRUPT
                            ? fmt::format("the file is damaged: {}", cause)
                            : std::string(cause),
                        faultOf(connection));
}

} // namespace zubble
