#pragma once

#include "model/level_complete_vars.h"
#include "platform/display/sprite.h"
#include "platform/display/text_field.h"

namespace zubble {

class Settings;

/// The lines on the level-complete banner: the time, the parts of the score one after another with their running
/// total, and the coins that they earn. It places itself on the stage.
class ScoreBoard final : public Sprite {
public:
    ScoreBoard(Settings& settings, Point bannerSize);

    /// Takes a result and hides every value, whatever was still running.
    void reset(const LevelCompleteVars& result);
    /// Fades the time in, and begins to count after `delay` seconds.
    void reveal(double delay);
    /// Drops the parts of the score that have not come up yet.
    void stopCounting() { _counting.reset(); }

private:
    /// One part of the score.
    struct Indicator {
        std::string label;
        std::string value;
        int runningTotal;
        /// The total stays when the part fades.
        bool keepsTotal;
    };

    void addCoins(Point bannerSize);
    std::vector<Indicator> indicators() const;
    void show(const Indicator& indicator);
    void showCoins(double delay);
    void fade(DisplayObject& object, double toAlpha, double seconds, double delay = 0);

    Settings& _settings;
    LevelCompleteVars _result;
    TextFieldPtr _timeValue;
    TextFieldPtr _indicatorLabel;
    TextFieldPtr _indicatorValue;
    TextFieldPtr _scoreValue;
    SpritePtr _coins;
    TextFieldPtr _coinsText;
    Scope _counting;
    Scope _motion;
};

} // namespace zubble
