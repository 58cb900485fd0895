#pragma once

#include "screens/animateable_image.h"
#include "screens/base_screen.h"
#include "screens/eye.h"
#include "screens/score_board.h"

namespace zubble {

/// Reveals the result of a finished level step by step, and offers to go on, to try again or to leave.
class LevelCompleteScreen final : public ABaseScreen {
public:
    explicit LevelCompleteScreen(const ScreenContext& context);

    /// What the screen must be entered with.
    static VarsPtr entryVars(const LevelCompleteVars& result);

    /// Throws `std::invalid_argument` for any other values than those of `entryVars`.
    void enter(VarsPtr vars = nullptr) override;
    void exit(VarsPtr vars = nullptr) override;

private:
    using AnimatedPtr = std::shared_ptr<AnimateableImage>;

    void finalizeEnter() override;
    void finalizeExit() override;

    void addTitleAndButtons(const Rect& banner);
    /// Gives the bounds of the banner with its star slots.
    Rect addBanner(const Image& banner);
    void addAnimals(Point bannerSize);
    void addStars(const Rect& banner);
    void addStamps(Point bannerSize, const Rect& bannerGroup);
    void addVerdict();
    AnimatedPtr addAnimated(const Image& atRest);
    AnimatedPtr addStamp(const Image& atRest);

    bool isWon() const { return _result.totalGatheredStarsInLevel > 0; }
    void resetDisplay();
    void showOutcome();
    void revealAwards();
    void stampDown(AnimateableImage& stamp, int step);
    void playSoundAfter(double seconds, std::string name, double volume);

    LevelCompleteVars _result;
    TextFieldPtr _title;
    TextFieldPtr _verdict;
    DisplayObject* _restartButton = nullptr;
    DisplayObject* _nextButton = nullptr;
    std::shared_ptr<ScoreBoard> _scoreBoard;
    FrameClipPtr _happyDog;
    ImagePtr _sadDog;
    std::vector<EyePtr> _eyes;
    std::vector<AnimatedPtr> _stars;
    AnimatedPtr _blackSheepBanner;
    AnimatedPtr _highScoreStamp;
    /// The sounds of the reveal that are still to come.
    Scope _reveal;
};

} // namespace zubble
