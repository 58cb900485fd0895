/*
 * Turns the text of a route into a list of intentions, each tied to the pieces of the level that
 * it names. `parseRoute` splits the text into statements and passes them in order to a single
 * parser, which counts the hints as it goes. Names that fit no piece and routes that do not end
 * with the house are refused here, so the pilot can rely on both.
 */
#include "playtest/pilot/route.h"

#include "levels/course.h"
#include "levels/statement.h"
#include "platform/storage/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace zubble {

namespace {

using Kind = Intention::Kind;

// Pairs a word of the route language with its meaning, for `Statement::choice`.
template <typename Value>
struct Word {
    std::string_view name;
    Value value;
};

constexpr Word<Kind> VERBS[] = {
    {"land", Kind::Land},   {"drink", Kind::Drink}, {"take", Kind::Take},         {"reach", Kind::Reach},
    {"house", Kind::House}, {"hint", Kind::Hint},   {"turn", Kind::Turn},         {"zoom", Kind::Zoom},
    {"jump", Kind::Jump},   {"save", Kind::Save},   {"teleport", Kind::Teleport},
};
constexpr Word<int> TURNS[] = {{"left", -1}, {"right", 1}};
constexpr Word<int> ZOOMS[] = {{"out", -1}, {"in", 1}};
// Shares of a moving platform's way, from 0 at its start to 1 at its end.
constexpr Word<double> ENDS[] = {{"start", 0}, {"end", 1}};

// Has to read the statements of one route in their order, since each "hint" stands for the next
// one in the level.
class RouteParser {
public:
    explicit RouteParser(const LevelSource& level) : _level(level) {}

    Intention read(Statement& statement) {
        Intention intention{.kind = statement.choice(VERBS).value, .line = statement.line(), .text = statement.text()};
        switch (intention.kind) {
        case Kind::Land:
            intention.targets = readTargets(
                statement, "platform", [](const Piece& piece) { return piece.kind->type == ObjectType::Platform; });
            readLandingOptions(statement, intention);
            break;
        case Kind::Drink:
            intention.targets =
                readTargets(statement, "bottle", [](const Piece& piece) { return piece.is(SubType::PlatformFrenzy); });
            break;
        case Kind::Take:
            intention.targets =
                readTargets(statement, "sheep", [](const Piece& piece) { return isSheep(piece.kind->subType); });
            break;
        case Kind::House:
            // Unlike labels and cells, a level without a house raises no error at this point.
            intention.targets = select([](const Piece& piece) { return piece.is(SubType::SpecialHouse); });
            break;
        case Kind::Hint:
            intention.targets = nextHint(statement);
            break;
        case Kind::Reach:
        case Kind::Teleport:
            // The braces make the three numbers be read from left to right, which the arguments of
            // a function call would not promise.
            intention.point = {statement.number("x"), statement.number("y"), statement.number("z")};
            break;
        case Kind::Turn:
            intention.direction = statement.choice(TURNS).value;
            break;
        case Kind::Zoom:
            intention.direction = statement.choice(ZOOMS).value;
            break;
        case Kind::Jump:
        case Kind::Save:
            break;
        }
        // The word is looked for only after a touch. After an intention that is flown it stays
        // unread and is left to `expectEnd`.
        intention.midair = !intention.isFlown() && statement.accept("midair");
        statement.expectEnd();
        return intention;
    }

private:
    std::vector<Piece> select(auto isWanted) const {
        std::vector<Piece> pieces;
        std::ranges::copy_if(_level.pieces, std::back_inserter(pieces), isWanted);
        return pieces;
    }

    /// A label, or a cell.
    std::vector<Piece> readTargets(Statement& statement, std::string_view what, bool (*isFit)(const Piece&)) const {
        std::vector<Piece> targets;
        std::string name;
        if (statement.atNumber()) {
            const Cell cell{statement.integer("x"), statement.integer("y"), statement.integer("z")};
            name = fmt::format("at {} {} {}", cell.x, cell.y, cell.z);
            // Takes all fitting pieces in the cell, just as a label below may stand for several
            // pieces.
            targets = select([&](const Piece& piece) { return piece.centre == cell && isFit(piece); });
        } else {
            const std::string& label = statement.word("a label");
            name = fmt::format("\"{}\"", label);
            targets = select([&](const Piece& piece) { return piece.label == label && isFit(piece); });
        }
        // Never returning an empty list is what lets `readLandingOptions` use the first target
        // without a check.
        if (targets.empty()) {
            statement.fail(fmt::format("the level has no {} {}", what, name));
        }
        return targets;
    }

    // The options may come in either order, and a repeated one replaces the earlier value. "near"
    // is understood only if the first target is a moving platform.
    static void readLandingOptions(Statement& statement, Intention& intention) {
        for (;;) {
            if (statement.accept("height")) {
                intention.height = statement.number("the height");
            } else if (intention.targets.front().is(SubType::PlatformMoving) && statement.accept("near")) {
                intention.shareOfWay = statement.choice(ENDS).value;
            } else {
                return;
            }
        }
    }

    std::vector<Piece> nextHint(const Statement& statement) {
        // Orders count from 0, so the order that was not found is also the number of hints before
        // it: if a third "hint" finds no order 2, the message says 2 hints.
        const int order = _hints++;
        std::vector<Piece> found = select([=](const Piece& piece) { return piece.hint && piece.hint->order == order; });
        if (found.empty()) {
            statement.fail(fmt::format("the level has only {} hints", order));
        }
        return found;
    }

    // Only a reference, so the level must stay in place while the parser is used.
    const LevelSource& _level;
    int _hints = 0;
};

} // namespace

Route parseRoute(const std::string& text, const std::filesystem::path& file, LevelSource level) {
    Route route{std::move(level), file};
    // Given the level inside the route, because the parameter has been moved from by now.
    RouteParser parser(route.level);
    for (Statement& statement : splitStatements(text, file)) {
        route.intentions.push_back(parser.read(statement));
    }
    const auto house = std::ranges::find(route.intentions, Kind::House, &Intention::kind);
    if (route.intentions.end() - house != 1) {
        throw SourceError(
            remarkAt(file, house == route.intentions.end() ? 1 : house->line, "a route ends with \"house\""));
    }
    return route;
}

// The route's path follows from the level's own, and the route gets its own copy of the level.
Route loadRoute(const LevelSource& level) {
    const std::filesystem::path file = routePathOf(level.file);
    return parseRoute(readFile(file), file, level);
}

} // namespace zubble
