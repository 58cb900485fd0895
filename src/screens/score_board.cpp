/*
 * Lays out the right-aligned lines of the banner and plays a result on them. `reset` stores the
 * result and blanks the values, so it has to run before `reveal`, which reads that stored result.
 * `reveal` asks `indicators` for the parts of the score and sets one timer for each; every timer
 * calls `show`, which fades its part in and out. Timers live in `_counting` and tweens in
 * `_motion`, so `stopCounting` holds back later parts while fades already begun, and the coins,
 * carry on.
 */
#include "screens/score_board.h"

#include "model/settings.h"
#include "screens/layout.h"
#include "world/assets_const.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zubble {

namespace {

// Times are seconds.
constexpr double TIME_FADE = 1;
constexpr double INDICATOR_PERIOD = 1;
constexpr double INDICATOR_FADE_IN = 0.1;
constexpr double FADE = 0.3;
constexpr double COINS_FADE = 0.5;
/// A share of the stage's height.
constexpr double COINS_RISE = 0.15;

/// Half the height of a 16:9 stage, which the lines are laid out for, as a share of its width.
constexpr double DESIGN_MIDDLE = 9.0 / 32;

// The values are factors: each row stands that many row heights below the first.
enum Row { TIME_ROW, INDICATOR_ROW, SCORE_ROW };

} // namespace

ScoreBoard::ScoreBoard(Settings& settings, Point bannerSize) : _settings(settings) {
    const double middle = std::floor(settings.h(0.5));
    // Labels and values each share a right edge, so digits stay in line whatever the length of the
    // text.
    const double labelsRight = settings.w(0.5) + 0.16 * bannerSize.x;
    const double valuesRight = settings.w(DESIGN_MIDDLE) + 0.85 * bannerSize.x;
    // On a wider stage the next button reaches up into the banner, so the lines make way to the left.
    x = std::min(0.0, middle - settings.w(DESIGN_MIDDLE));

    // The first row starts 0.09 of the banner's height above the stage's middle, the third 0.21
    // below it: -0.09 + 2 * 0.15.
    const double rowHeight = 0.15 * bannerSize.y;
    const auto addField = [&](Row row, double right, std::string text = {}) {
        TextFieldPtr field = Layout::text(
            settings, {0.6 * bannerSize.x, rowHeight, 0.12 * bannerSize.y, std::move(text), HAlign::Right},
            {{right, middle - 0.09 * bannerSize.y + static_cast<int>(row) * rowHeight}, HAlign::Right, VAlign::Top});
        addChild(field);
        return field;
    };

    addField(TIME_ROW, labelsRight, "TIME:");
    _timeValue = addField(TIME_ROW, valuesRight);
    _indicatorLabel = addField(INDICATOR_ROW, labelsRight);
    _indicatorValue = addField(INDICATOR_ROW, valuesRight);
    addField(SCORE_ROW, labelsRight, "SCORE:");
    _scoreValue = addField(SCORE_ROW, valuesRight);
    addCoins(bannerSize);
    touchable = false;
}

// The number ends where the coin begins, at the sprite's x = 0, so a longer number grows to the
// left and the coin stays put.
void ScoreBoard::addCoins(Point bannerSize) {
    const double height = 0.195 * bannerSize.y;
    _coinsText = Layout::text(
        _settings,
        {.width = 0.6 * bannerSize.x, .height = height, .fontSize = 0.156 * bannerSize.y, .hAlign = HAlign::Right},
        {.h = HAlign::Right, .v = VAlign::Top});
    _coins = add<Sprite>();
    _coins->addChild(_coinsText);
    _coins->addChild(Layout::pictureOfHeight(_settings, AssetsConst::COIN, height, Layout::TOP_LEFT));
}

void ScoreBoard::reset(const LevelCompleteVars& result) {
    // Both scopes go first, or a fade still running would go on changing the alphas that are set
    // below.
    _counting.reset();
    _motion.reset();
    _result = result;

    // Milliseconds become seconds with three padded decimals: 65007 gives "65.007".
    _timeValue->text = fmt::format("{}.{:03}", result.totalTime / 1000, result.totalTime % 1000);
    _coinsText->text = fmt::format("+{} ", result.currentCoinsInLevel);
    // `showCoins` lifts the coins from their present height, so each run has to start again from
    // the score's row.
    _coins->setPosition(_settings.w(0.43), _scoreValue->y);
    _coins->alpha = 0;
    for (const TextFieldPtr& field : {_timeValue, _indicatorLabel, _indicatorValue, _scoreValue}) {
        field->alpha = 0;
    }
}

void ScoreBoard::reveal(double delay) {
    fade(*_timeValue, 1, TIME_FADE);
    for (const Indicator& indicator : indicators()) {
        _settings.runtime.timers.after(_counting, delay * 1000, [this, indicator] { show(indicator); });
        delay += INDICATOR_PERIOD;
    }
    if (_result.currentCoinsInLevel > 0) {
        // The loop leaves `delay` one period past the last part. With a delay of 2 and three
        // parts, these come at 2, 3 and 4 seconds, and the coins at 5 - 1 = 4, together with the
        // last.
        showCoins(delay - INDICATOR_PERIOD);
    }
}

std::vector<ScoreBoard::Indicator> ScoreBoard::indicators() const {
    const bool hasBonus = _result.bonusTimeScore > 0;
    const bool hasBlackSheep = _result.blackSheepGathered > 0;

    std::vector<Indicator> parts{{"TIME SCORE:", fmt::format("+{}", _result.timeScore), _result.timeScore, !hasBonus}};
    if (hasBonus) {
        // The running totals are taken from the result, not added up here.
        parts.push_back(
            {"TIME BONUS:", fmt::format("+{}", _result.bonusTimeScore), _result.totalTimeScore, !hasBlackSheep});
    }
    if (hasBlackSheep) {
        // The factor is one more than the sheep gathered: two sheep show "X3".
        parts.push_back(
            {"BLACK SHEEP:", fmt::format("X{}", _result.blackSheepGathered + 1), _result.totalScoreInLevel, true});
    }
    return parts;
}

void ScoreBoard::show(const Indicator& indicator) {
    // A part is fully visible from 0.1 to 0.7 seconds and gone at 1, just as the next one is due.
    constexpr double FADE_OUT_DELAY = INDICATOR_PERIOD - FADE;
    _indicatorLabel->text = indicator.label;
    _indicatorValue->text = indicator.value;
    for (const TextFieldPtr& field : {_indicatorLabel, _indicatorValue}) {
        fade(*field, 1, INDICATOR_FADE_IN);
        fade(*field, 0, FADE, FADE_OUT_DELAY);
    }

    _scoreValue->text = std::to_string(indicator.runningTotal);
    fade(*_scoreValue, 1, FADE);
    if (!indicator.keepsTotal) {
        fade(*_scoreValue, 0, FADE, FADE_OUT_DELAY);
    }
}

void ScoreBoard::showCoins(double delay) {
    // With a delay of 4, the coins fade in from 4 to 4.5 seconds, then rise and fade out from 5 to
    // 5.5.
    fade(*_coins, 1, COINS_FADE, delay);
    _settings.runtime.tweens.to(
        _motion, {{&_coins->alpha, 0}, {&_coins->y, _coins->y - _settings.h(COINS_RISE)}},
        {.seconds = COINS_FADE, .delay = delay + INDICATOR_PERIOD, .ease = Ease::QuadIn, .replace = false});
}

void ScoreBoard::fade(DisplayObject& object, double toAlpha, double seconds, double delay) {
    // Without `replace = false`, the fade-out that `show` adds would displace the fade-in of the
    // same alpha.
    _settings.runtime.tweens.to(_motion, {{&object.alpha, toAlpha}},
                                {.seconds = seconds, .delay = delay, .replace = false});
}

} // namespace zubble
