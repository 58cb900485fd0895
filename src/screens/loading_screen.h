#pragma once

#include "screens/base_screen.h"

namespace zubble {

/// Names the level that is being prepared behind it. It has no controls and no back action.
class LoadingScreen final : public ABaseScreen {
public:
    explicit LoadingScreen(const ScreenContext& context);

    /// The level model must have a current level.
    void enter(VarsPtr vars = nullptr) override;

private:
    TextFieldPtr _message;
};

} // namespace zubble
