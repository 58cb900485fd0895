#pragma once

#include "screens/base_screen.h"
#include "screens/swipe_guard.h"
#include "toolkit/button/container_button.h"

namespace zubble {

class PowerUpModel;

/// The card of one pack: its size and its price. It has no pressed look.
class ShopPowerUpButton final : public Gpu2dButton {
public:
    /// `width` is the card's, in stage pixels.
    ShopPowerUpButton(const Settings& settings, int powerUpId, int packIndex, double width);

    const DisplayObjectPtr& container() const { return _clickArea; }
};

/// Sells packs of power-ups for coins: a tab for each item of the inventory, over a page of cards for each.
class ShopScreen final : public ABaseScreen {
public:
    explicit ShopScreen(const ScreenContext& context);

    void enter(VarsPtr vars = nullptr) override;
    /// The back button sends it too.
    void setBackAction(ActionPtr action) override;

    /// Shows the inventory's present counts.
    void update();
    /// Glides to that item's page. Call it before entering: a hidden shop stands on the coins' page.
    void setScrollContainerToCoinsPack(int powerUpId);
    SubTexturePtr getIconPowerUpTexture(int powerUpId) const;

private:
    void finalizeEnter() override;
    void finalizeExit() override;

    void addTabs(const Rect& board);
    void addTab(int itemId, double size, Point corner);
    void addPackList(const Rect& board);

    void tabPressed(int itemId);
    void scrollCompleted();
    void showPage(int itemId, double seconds);
    void selectTabOfCurrentPage();
    void moveIndicator(int itemId, double seconds);

    const PowerUpModel& _inventory;
    Gpu2dButton* _backButton = nullptr;
    std::vector<std::unique_ptr<TextFieldButton>> _tabs;
    ImagePtr _indicator;
    std::vector<std::unique_ptr<ShopPowerUpButton>> _cards;
    ScrollContainerPtr _packList;
    std::optional<SwipeGuard> _swipeGuard;
    /// The page that is shown, or being scrolled to.
    int _currentSelectedPack = 0;
};

} // namespace zubble
