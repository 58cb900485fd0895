#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zubble {

/// "file:line: remark", the form that editors can jump to.
std::string remarkAt(const std::filesystem::path& file, int line, std::string_view remark);

/// Mistakes in a level or a route. `what()` has one `remarkAt` line for each.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One statement of a level or a route, read word by word. Whatever is not as asked for throws `SourceError`.
class Statement {
public:
    Statement(std::filesystem::path file, int line, std::vector<std::string> words)
        : _file(std::move(file)), _line(line), _words(std::move(words)) {}

    int line() const { return _line; }
    /// The whole statement, tidily spaced.
    std::string text() const;

    bool atEnd() const { return _next == _words.size(); }
    bool atNumber() const;
    /// Takes the next word if it is this one.
    bool accept(std::string_view keyword);
    /// `expected` says what is missing when there is no such word.
    const std::string& word(std::string_view expected);
    double number(std::string_view expected);
    int integer(std::string_view expected) { return toInteger(word(expected)); }
    int toInteger(std::string_view digits) const;
    void expectEnd() const;

    /// The row of a table whose `name` is the next word.
    template <typename Table>
    const auto& choice(const Table& table) {
        std::string names;
        for (const auto& row : table) {
            if (accept(row.name)) {
                return row;
            }
            names.append(names.empty() ? "" : ", ").append(row.name);
        }
        fail("\"" + word("one of " + names) + "\" is none of " + names);
    }

    [[noreturn]] void fail(std::string_view cause) const;

private:
    std::filesystem::path _file;
    int _line;
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

/// A statement ends with its line or at a comma; "#" begins a comment.
std::vector<Statement> splitStatements(const std::string& text, const std::filesystem::path& file);

} // namespace zubble
