#include "playtest/script.h"

#include "model/packer.h"
#include "platform/storage/files.h"
#include "playtest/campaign.h"
#include "playtest/game_driver.h"
#include "playtest/monkey.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <sstream>

namespace zubble {

namespace {

/// One command being carried out: its arguments, taken in order, and what it acts on.
class Call {
public:
    Call(GameDriver& gameDriver, std::vector<std::string> words, std::ostream& out)
        : driver(gameDriver), output(out), _words(std::move(words)) {}

    bool hasMore() const { return _next < _words.size(); }
    const std::string& word() { return _words.at(_next++); }

    template <typename Number>
    Number number() {
        std::istringstream text(word());
        Number value{};
        if (!(text >> value) || !text.eof()) {
            throw PlaytestError(fmt::format("\"{}\" is not the number that belongs there", text.str()));
        }
        return value;
    }

    double amount() {
        const auto value = number<double>();
        if (value < 0) {
            throw PlaytestError("the amount is negative");
        }
        return value;
    }

    Point place() { return Point{number<double>(), number<double>()}; }

    ScreenSide side() { return oneOf("left", "right") == "left" ? ScreenSide::Left : ScreenSide::Right; }

    const std::string& oneOf(std::string_view first, std::string_view second = {}) {
        const std::string& given = word();
        if (given != first && given != second) {
            throw PlaytestError(fmt::format("\"{}\" does not belong there", given));
        }
        return given;
    }

    GameDriver& driver;
    std::ostream& output;

private:
    std::vector<std::string> _words;
    std::size_t _next = 1;
};

void play(Call& call) {
    const int world = call.number<int>();
    const int level = call.number<int>();
    call.driver.play(world, level, call.hasMore() && call.oneOf("bonus") == "bonus");
}

void putDown(Call& call) {
    const int finger = call.number<int>();
    call.driver.down(finger, call.place());
}

void move(Call& call) {
    const int finger = call.number<int>();
    call.driver.move(finger, call.place());
}

void unpack(Call& call) {
    call.output << nlohmann::ordered_json::parse(Packer::unpack(readFile(call.word()))).dump() << '\n';
}

struct Command {
    /// The name and the arguments; those in brackets may be left out.
    std::string_view usage;
    void (*run)(Call&);

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
    bool accepts(long arguments) const {
        const long most = std::ranges::count(usage, ' ');
        return arguments <= most && arguments >= most - std::ranges::count(usage, '[');
    }
};

constexpr Command COMMANDS[] = {
    {"wait SECONDS", [](Call& call) { call.driver.wait(call.amount()); }},
    {"tap X Y", [](Call& call) { call.driver.tap(call.place()); }},
    {"down ID X Y", putDown},
    {"move ID X Y", move},
    {"up ID", [](Call& call) { call.driver.up(call.number<int>()); }},
    {"hold left|right", [](Call& call) { call.driver.hold(call.side()); }},
    {"release", [](Call& call) { call.driver.release(); }},
    {"swipe left|right", [](Call& call) { call.driver.swipe(call.side()); }},
    {"pinch SCALE", [](Call& call) { call.driver.pinch(call.amount()); }},
    {"back", [](Call& call) { call.driver.back(); }},
    {"play WORLD LEVEL [bonus]", play},
    {"shot FILE.png", [](Call& call) { call.driver.screenshot(call.word()); }},
    {"state", [](Call& call) { call.output << call.driver.state() << '\n'; }},
    {"monkey SECONDS", [](Call& call) { call.output << runMonkey(call.driver, call.amount()) << '\n'; }},
    {"campaign", [](Call& call) { playCampaign(call.driver, call.output); }},
    {"unpack FILE", unpack},
};

void runLine(GameDriver& driver, const std::string& line, std::ostream& output) {
    std::istringstream text(line.substr(0, line.find('#')));
    const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
    if (words.empty()) {
        return;
    }
    const Command* command = std::ranges::find(COMMANDS, words.front(), &Command::name);
    if (command == std::end(COMMANDS)) {
        throw PlaytestError("there is no such command");
    }
    if (!command->accepts(std::ssize(words) - 1)) {
        throw PlaytestError(fmt::format("expected {}", command->usage));
    }
    if (driver.host().exitCode()) {
        throw PlaytestError("the game has ended");
    }
    Call call(driver, words, output);
    command->run(call);
    output.flush();
}

} // namespace

void runScript(GameDriver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            runLine(driver, line, output);
        } catch (const std::exception& error) {
            throw PlaytestError(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

} // namespace zubble
