#pragma once

#include "screens/base_screen.h"

namespace zubble {

class Sound;

/// The entry values of the two power-up popups.
struct InfoVars : StateVars {
    /// The popup sizes it and takes it over.
    DisplayObjectPtr icon;
    /// For the teleport popup: a looping sound, which it stops when the drag ends.
    Sound* audio = nullptr;
};

/// Lets the icon of a power-up that was just used pop out of the bolt and shrink back into it.
class InfoPopUp : public ABaseScreen {
public:
    explicit InfoPopUp(const ScreenContext& context);

    /// Exit as soon as the show has ended.
    bool immediateExit = false;
    /// On the stage: the bolt's centre, where every show starts.
    Point initialPosition{0};

    /// Takes `InfoVars`.
    void enter(VarsPtr vars = nullptr) override;

protected:
    /// The icon flies to this share of the stage's width, in this time.
    static constexpr double SHOWN_X = 0.2;
    static constexpr double FLIGHT_SECONDS = 0.2;

    void finalizeEnter() override;
    void finalizeExit() override;

private:
    class InfoInState;
    class InfoOutState;
};

} // namespace zubble
