#pragma once

#include "screens/base_screen.h"

#include <array>
#include <optional>

namespace zubble {

/// What lies behind every menu: a world's gradient, and two bursts of rays that turn over it.
class MenuBackground final : public ABaseScreen {
public:
    /// Worlds are named here by their texture number: the index plus 1.
    static constexpr int FIRST_WORLD = 1;
    static constexpr int LOST_LEVEL_WORLD = 0;

    explicit MenuBackground(const ScreenContext& context);

    /// Enters with the first world.
    void enter(VarsPtr vars = nullptr) override;
    /// Slides that world's gradient in, unless it is the one shown, and starts or stops the bursts. It does so also
    /// when the backdrop is entered already.
    void enterWorld(int worldId, bool hideStar = false, VarsPtr vars = nullptr);

    /// Fades the bursts out and stops their turning.
    void stopStar();

    /// Nothing that is drawn beneath it can be seen.
    bool coversStage() const;

private:
    void slideInGradient(int worldId);
    void startStar();
    void turnBursts(double seconds);

    const GameObjectFactory& _factory;
    std::optional<int> _worldShown;
    SpritePtr _gradients;
    std::array<QuadBatchPtr, 2> _bursts;
    Scope _burstFade;
};

} // namespace zubble
