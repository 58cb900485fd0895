#pragma once

#include "screens/base_screen.h"

namespace zubble {

class LevelModel;

/// A picture with a number beside it.
class Counter final : public Sprite {
public:
    /// The picture stands at `side` of the text, and the counter's origin is on the picture's outer edge at `v`.
    Counter(const Settings& settings, std::string_view picture, HAlign side, VAlign v);

    void show(const std::string& number);
    double textHeight() const { return _text->height(); }

private:
    TextFieldPtr _text;
};

/// The plate on a padlock that tells how much of something opens it.
class NeedPlate final : public Sprite {
public:
    /// `corner` is its bottom right corner.
    NeedPlate(const Settings& settings, const DisplayObject& padlock, std::string_view picture, Point corner);

    const TextFieldPtr label;
};

/// What the selections of a world and of a level share: the coins and stars at the top, the back button, the menu
/// banner, and choices that may be locked.
class ASelectionScreen : public ABaseScreen {
protected:
    ASelectionScreen(const ScreenContext& context, const ScreenSlot& previousScreen);

    /// Shows the present coins and that count of stars.
    void showTotals(const std::string& stars);
    /// Sends the action of an open choice; a locked one only sounds its refusal.
    void choose(ActionPtr action, bool isOpen) const;

    void finalizeEnter() override;

    LevelModel& _levelModel;
    const std::shared_ptr<Counter> _starTotal;
    const ImagePtr _backButton;

private:
    const std::shared_ptr<Counter> _coinTotal;
};

} // namespace zubble
