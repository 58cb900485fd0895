#pragma once

#include "screens/base_screen.h"

namespace zubble {

/// Dims and names the paused level, and offers to resume, restart or leave it.
class PauseScreen final : public ABaseScreen {
public:
    /// `soundsButtons` are the switches that it shares with the main menu; they must outlive it.
    PauseScreen(const ScreenContext& context, IVisual& soundsButtons);

    /// The level model must have a current level.
    void enter(VarsPtr vars = nullptr) override;
    void exit(VarsPtr vars = nullptr) override;

private:
    void finalizeEnter() override;

    IVisual& _soundsButtons;
    TextFieldPtr _title;
};

} // namespace zubble
