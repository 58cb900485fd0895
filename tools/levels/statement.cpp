/*
 * Splits the text of levels and routes into statements and reads them word by word.
 * `splitStatements` gives each statement its file and line, from which `fail` builds its message.
 * Reading moves `_next` forward and never back, while questions such as `atNumber` leave it alone.
 */
#include "levels/statement.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>

namespace zubble {

namespace {

constexpr int MAX_MAGNITUDE = 999;

// The number has to fill the whole text: "12x" fails, and so does "2.5" as an int, since reading
// stops at the point. "+5" fails too, as `from_chars` takes no plus sign.
template <typename Number>
std::optional<Number> parse(std::string_view text) {
    Number value{};
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = read.ec == std::errc() && read.ptr == text.data() + text.size();
    // The comparisons also turn away "inf" and "nan", which `from_chars` reads as doubles.
    return whole && value >= -MAX_MAGNITUDE && value <= MAX_MAGNITUDE ? std::optional(value) : std::nullopt;
}

} // namespace

std::string remarkAt(const std::filesystem::path& file, int line, std::string_view remark) {
    return fmt::format("{}:{}: {}", file.string(), line, remark);
}

std::string Statement::text() const {
    return fmt::format("{}", fmt::join(_words, " "));
}

bool Statement::atNumber() const {
    return !atEnd() && parse<double>(_words[_next]);
}

// A word that does not match stays where it is, so a caller can try several keywords in turn.
bool Statement::accept(std::string_view keyword) {
    const bool found = !atEnd() && _words[_next] == keyword;
    _next += found ? 1 : 0;
    return found;
}

const std::string& Statement::word(std::string_view expected) {
    if (atEnd()) {
        fail(fmt::format("{} is missing", expected));
    }
    return _words[_next++];
}

double Statement::number(std::string_view expected) {
    const std::string& digits = word(expected);
    if (const auto value = parse<double>(digits)) {
        return *value;
    }
    fail(fmt::format("\"{}\" is no number from -{} to {}", digits, MAX_MAGNITUDE, MAX_MAGNITUDE));
}

// Leaves `_next` alone, so it also serves for digits from a word that was already taken.
int Statement::toInteger(std::string_view digits) const {
    if (const auto value = parse<int>(digits)) {
        return *value;
    }
    fail(fmt::format("\"{}\" is no whole number from -{} to {}", digits, MAX_MAGNITUDE, MAX_MAGNITUDE));
}

void Statement::expectEnd() const {
    if (!atEnd()) {
        fail(fmt::format("\"{}\" has no meaning here", _words[_next]));
    }
}

void Statement::fail(std::string_view cause) const {
    throw SourceError(remarkAt(_file, _line, cause));
}

std::vector<Statement> splitStatements(const std::string& text, const std::filesystem::path& file) {
    std::vector<Statement> statements;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The comment goes before the commas are looked at. "a 1, b 2 # c, d" therefore gives two
        // statements, "a 1" and "b 2", both with the same line number.
        std::istringstream parts(line.substr(0, line.find('#')));
        for (std::string part; std::getline(parts, part, ',');) {
            std::istringstream stream(part);
            std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
            // Blank lines and doubled commas make no statement.
            if (!words.empty()) {
                statements.emplace_back(file, number, std::move(words));
            }
        }
    }
    return statements;
}

} // namespace zubble
