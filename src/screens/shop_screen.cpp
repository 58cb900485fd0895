/*
 * Builds the shop's board, with a row of tabs above a paged list of packs, and keeps the tabs, the
 * indicator and the list in step. `showPage` starts a scroll, blocks touches on the list and sends
 * the indicator along; `scrollCompleted` ends it, unblocks the list and selects the tab of the
 * page reached. A tap on a card goes through the swipe guard before its action is requested. Tabs
 * and pages share the item ids as their indices.
 */
#include "screens/shop_screen.h"

#include "model/level_model.h"
#include "screens/visible_button_phase_state.h"
#include "toolkit/screen/transitions.h"
#include "toolkit/util/utils.h"
#include "world/assets_const.h"
#include "world/gpu2d_creator.h"

#include <fmt/core.h>

#include <algorithm>

namespace zubble {

namespace {

// The coins' page. It has no cards, since `addPackList` makes them only for lower ids. The list is
// parked here whenever the shop has closed, so that the next opening can scroll from here.
constexpr int LAST_PAGE = PowerUpModel::COINS;
/// Shares of the stage's width.
constexpr double BOARD_WIDTH = 0.9;
constexpr double CARD_WIDTH = 0.179;
/// Shares of a card's and of a tab's width.
constexpr double CARD_GAP = 0.1;
constexpr double TAB_GAP = 1.0 / 9;

constexpr double OPENING_SCROLL_SECONDS = 1;
constexpr double INDICATOR_SETTLE_SECONDS = 0.2;

// Everything is laid out in the background's own size, as shares of `w` and `h`, and the finished
// card is scaled once at the end.
SpritePtr makeCard(const Settings& settings, const PowerUpVO& item, int packIndex, double width) {
    const ImagePtr background =
        Layout::picture(settings, std::string(AssetsConst::SHOP_BKG_BUTTON_PRIZE) + Utils::createPrefix(packIndex + 1),
                        Layout::TOP_LEFT);
    const double w = background->width();
    const double h = background->height();
    const double fontSize = 0.4 * h;

    const double priceHeight = 0.5 * h;
    // The price line is centred at 0.7 of the card's height: 1 - 0.6 * 0.5. The coin is half as
    // high as the card, so it ends at 0.95, just inside the lower edge.
    const double priceY = h - 0.6 * priceHeight;
    const ImagePtr coin = Layout::pictureOfHeight(settings, AssetsConst::COIN, priceHeight);
    coin->setPosition(w - 0.6 * coin->width(), priceY);

    auto card = std::make_shared<Sprite>();
    card->addChild(background);
    card->addChild(Layout::pictureOfWidth(settings, item.iconTextureName, 0.35 * w, Layout::TOP_LEFT));
    card->addChild(Layout::text(settings,
                                {.width = 0.5 * w,
                                 .height = 0.45 * h,
                                 .fontSize = fontSize,
                                 .text = fmt::format("X{}", item.pack[packIndex]),
                                 .autoScale = true},
                                {{w, 0}, HAlign::Right, VAlign::Top}));
    card->addChild(Layout::text(settings,
                                {.width = 0.7 * w,
                                 .height = priceHeight,
                                 .fontSize = fontSize,
                                 .text = std::to_string(item.prise[packIndex]),
                                 .hAlign = HAlign::Right,
                                 .autoScale = true},
                                {.at = {0, priceY}, .h = HAlign::Left}));
    card->addChild(coin);
    card->scaleToWidth(width);
    return card;
}

/// Of the board. From about 16:9 on, at its full width its lower left corner would lie under the back button: there
/// it narrows to stand between the back button and the same width on the right, a margin from each.
double boardWidth(const Settings& settings, const DisplayObject& backButton, double heightPerWidth) {
    const double full = settings.w(BOARD_WIDTH);
    const double backTop = backButton.bounds().y;
    // The board is centred on the stage, so half its height below the middle is its lower edge.
    // Say the stage is 1000 by 600, the board half as high as wide and the button's top at 500: at
    // 900 wide the board would reach 300 + 225 = 525, so it has to narrow.
    if (settings.h(0.5) + full * heightPerWidth / 2 <= backTop) {
        return full;
    }
    // With the button's right edge at 120 and a margin of 20, a stage 1000 wide leaves 1000 - 2 *
    // 140 = 720.
    return settings.w(1) - 2 * (backButton.bounds().right() + settings.w(Layout::MARGIN));
}

// Amount and price are read when the card is built, as are the numbers drawn on it, so the two
// agree.
ActionPtr packAction(const PowerUpModel& inventory, int powerUpId, int packIndex) {
    return makeAction({.id = Actions::POWERUP_PACK_SELECT,
                       .powerupId = powerUpId,
                       .pack = inventory.getPack(powerUpId, packIndex),
                       .price = inventory.getPrise(powerUpId, packIndex)});
}

/// What lies under a tab's count.
ImagePtr makeCountBoard(const Settings& settings, double tabSize) {
    return Layout::pictureOfWidth(settings, AssetsConst::SHOP_PRIZE_BKG, 0.5 * tabSize,
                                  {{tabSize, 0.1 * tabSize}, HAlign::Right, VAlign::Top});
}

SpritePtr makeTabLook(const Settings& settings, const PowerUpVO& item, double tabSize, double iconShare) {
    auto look = std::make_shared<Sprite>();
    // Unseen, it makes the whole square take touches.
    look->add<Quad>(tabSize, tabSize)->alpha = 0;
    // The icon's share is all that tells a selected tab from an unselected one.
    look->addChild(Layout::pictureOfHeight(settings, item.iconTextureName, iconShare * tabSize, {Point{tabSize / 2}}));
    look->addChild(makeCountBoard(settings, tabSize));
    return look;
}

} // namespace

// The analyzer loses the owners in a braced list of button phases and reports them as leaked.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
ShopPowerUpButton::ShopPowerUpButton(const Settings& settings, int powerUpId, int packIndex, double width)
    : Gpu2dButton(packAction(settings.levelModel->powerUpModel, powerUpId, packIndex),
                  {std::make_unique<VisualPhaseState>(
                      makeCard(settings, settings.levelModel->powerUpModel.powerUps()[powerUpId], packIndex, width))}) {
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

ShopScreen::ShopScreen(const ScreenContext& context)
    : ABaseScreen(context), _inventory(_settings.levelModel->powerUpModel) {
    // The back button is placed before the board, whose width depends on it, but joins the stage
    // after it and so lies on top.
    const ImagePtr back = Layout::pictureOfWidth(_settings, AssetsConst::S_BACK_BTN, _settings.w(Layout::BUTTON_WIDTH));
    Layout::placeInCorner(_settings, *back, HAlign::Left, VAlign::Bottom);
    // A picture of width 1 has the board's height per width as its height.
    const double heightPerWidth = Layout::pictureOfWidth(_settings, AssetsConst::SHOP_BKG_MAIN, 1)->height();
    const ImagePtr board =
        Layout::pictureOfWidth(_settings, AssetsConst::SHOP_BKG_MAIN, boardWidth(_settings, *back, heightPerWidth),
                               {{_settings.w(0.5), _settings.h(0.5)}});
    root().addChild(board);
    addTabs(board->bounds());
    addPackList(board->bounds());
    // The button has no action yet; `setBackAction` supplies it and needs `_backButton` to be set.
    _backButton = &addButton(back, nullptr);
    setBackAction(makeAction({.id = Actions::BACK, .target = _screens.GAME_SCREEN.get()}));

    // Needs the tabs, the indicator and the list, so it comes after both `addTabs` and
    // `addPackList`.
    showPage(LAST_PAGE, 0);
    moveIndicator(0, 0);
    replaceTransitions(std::make_unique<GoDownInState>(_tweens, visual()),
                       std::make_unique<GoUpOutState>(_tweens, visual(), _settings.h(1)));
}

void ShopScreen::addTabs(const Rect& board) {
    constexpr int COUNT = PowerUpModel::ITEM_COUNT;
    // A tab with its gap takes 0.81 * 10 / 9 = 0.9 of the board's width, divided by the number of
    // tabs. The last gap falls away, so the row always stays within 0.9 of the board.
    const double size = 0.9 * 0.9 * board.width / COUNT;
    const double left = board.center().x - size * (COUNT + (COUNT - 1) * TAB_GAP) / 2;
    // Of the free height in the board's upper half, 0.8 goes above the tabs. On a board 400 high
    // with tabs of 100, they start 80 below its top and end 20 above its middle.
    const double top = board.y + 0.8 * (board.height / 2 - size);

    _indicator = Layout::pictureOfWidth(_settings, AssetsConst::SHOP_BKG_BUTTON_SELECT, size,
                                        {{left, top + 0.1 * size}, HAlign::Left, VAlign::Top});
    // Added before the tabs, so that it lies behind them.
    root().addChild(_indicator);
    for (int itemId = 0; itemId < COUNT; ++itemId) {
        addTab(itemId, size, {left + itemId * size * (1 + TAB_GAP), top});
    }
}

void ShopScreen::addTab(int itemId, double size, Point corner) {
    const PowerUpVO& item = _inventory.powerUps()[itemId];
    auto tab = std::make_unique<TextFieldButton>(
        nullptr, switchingPhases(makeTabLook(_settings, item, size, 0.6), makeTabLook(_settings, item, size, 0.7)));
    // A spare count board, built only to be measured: the text gets the same rectangle that both
    // looks draw.
    const Rect count = makeCountBoard(_settings, size)->bounds();
    Layout::styleText(_settings, *tab->textField,
                      {.width = count.width, .height = count.height, .fontSize = 0.9 * count.height, .autoScale = true},
                      {count.center()});
    // The tab carries no action of its own; its press is handled here, inside the shop.
    tab->endedPhaseEntered.add(_scope, [this, itemId](const ActionPtr&) { tabPressed(itemId); });

    tab->visual()->setPosition(corner.x, corner.y);
    root().addChild(tab->visual());
    // The index in `_tabs` has to equal the item's id: `update`, `selectTabOfCurrentPage` and
    // `moveIndicator` all look tabs up by it.
    _tabs.push_back(std::move(tab));
}

void ShopScreen::addPackList(const Rect& board) {
    for (int powerUpId = 0; powerUpId < PowerUpModel::COINS; ++powerUpId) {
        for (int packIndex = 0; packIndex < PowerUpModel::PACK_SIZE; ++packIndex) {
            // The card's share is of the stage's width, so it is converted to the board's. Cards
            // thus shrink along with a narrowed board.
            _cards.push_back(std::make_unique<ShopPowerUpButton>(_settings, powerUpId, packIndex,
                                                                 CARD_WIDTH / BOARD_WIDTH * board.width));
        }
    }

    const double pitch = CARD_WIDTH / BOARD_WIDTH * board.width * (1 + CARD_GAP);
    // A page is exactly one power-up's packs wide, so the cards, made in order of id, fall on the
    // page with their power-up's number.
    const double pageWidth = PowerUpModel::PACK_SIZE * pitch;
    const double band = 0.24 * board.height;
    // The list may not be lower than a card. If it outgrows the band, it is moved up by half the
    // excess, which keeps the cards' centre line in place: with a band of 120 and a card of 150 it
    // moves by -15, and -15 + 75 is still 60.
    const double height = std::max(band, _cards.front()->container()->height());
    _packList =
        root().add<ScrollContainer>(_settings.runtime, Point{pageWidth, height}, pageWidth, PowerUpModel::ITEM_COUNT);
    _packList->setPosition(board.x + 0.0646 * board.width, board.center().y + (band - height) / 2);
    _packList->scrollCompleted.add(_scope, this, &ShopScreen::scrollCompleted);
    _swipeGuard.emplace(_settings, *_packList);

    for (int index = 0; const auto& card : _cards) {
        // Each card is centred in its pitch, with half a gap on either side.
        Layout::place(*card->container(), {{(index++ + 0.5) * pitch, height / 2}});
        _packList->content->addChild(card->container());
        card->endedPhaseEntered.add(_scope, [this](ActionPtr action) {
            // A swipe across the list can end on a card, and that must not buy a pack.
            if (_swipeGuard->allowsTaps()) {
                _settings.requestAction(std::move(action));
            }
        });
    }
}

void ShopScreen::enter(VarsPtr vars) {
    hideAllBanner();
    // Counts and tabs are brought up to date before the base class starts the entry, so the board
    // slides in with the right values.
    update();
    selectTabOfCurrentPage();
    ABaseScreen::enter(std::move(vars));
}

void ShopScreen::finalizeEnter() {
    // A banner that was still loading may have come up meanwhile.
    hideAllBanner();
    ABaseScreen::finalizeEnter();
}

void ShopScreen::finalizeExit() {
    // The jump back to the coins' page waits until the exit is over, so the player does not see
    // it.
    showPage(LAST_PAGE, 0);
    ABaseScreen::finalizeExit();
}

void ShopScreen::setBackAction(ActionPtr action) {
    // Copied to the button first, because the next line moves the action away.
    _backButton->action = action;
    ABaseScreen::setBackAction(std::move(action));
}

// Nothing here listens to the inventory: after a change while the shop is open, this has to be
// called again.
void ShopScreen::update() {
    for (int itemId = 0; itemId < PowerUpModel::ITEM_COUNT; ++itemId) {
        _tabs[itemId]->textField->text = fmt::format("X{}", _inventory.getCurrentQuantity(itemId));
    }
}

// Scrolls to whichever power-up is given, not just to the coins.
void ShopScreen::setScrollContainerToCoinsPack(int powerUpId) {
    showPage(powerUpId, OPENING_SCROLL_SECONDS);
}

SubTexturePtr ShopScreen::getIconPowerUpTexture(int powerUpId) const {
    return _settings.creator->getTexture(_inventory.powerUps().at(powerUpId).iconTextureName);
}

// `showPage` records its target at once, so a second tap on the same tab during the glide does
// nothing, while a tap on another tab starts a new scroll.
void ShopScreen::tabPressed(int itemId) {
    // A tab has no pressed look, and a tap changes none: the selected look follows the page at rest, so it stays on the
    // old tab while the indicator glides to the new one, and moves when the scroll completes.
    if (itemId != _currentSelectedPack) {
        showPage(itemId, ScrollContainer::PAGE_SECONDS);
    }
}

void ShopScreen::scrollCompleted() {
    _packList->touchable = true;
    // The page is read back from the list, since a swipe gets here without `showPage`. The
    // indicator then still has to move; after `showPage` it is already there.
    _currentSelectedPack = _packList->currentPage();
    selectTabOfCurrentPage();
    moveIndicator(_currentSelectedPack, INDICATOR_SETTLE_SECONDS);
}

void ShopScreen::showPage(int itemId, double seconds) {
    _currentSelectedPack = itemId;
    // The list takes no touches until `scrollCompleted`, so a swipe cannot interfere with the
    // scroll.
    _packList->touchable = false;
    _packList->scrollToPage(itemId, seconds);
    moveIndicator(itemId, seconds);
}

void ShopScreen::selectTabOfCurrentPage() {
    for (int itemId = 0; itemId < PowerUpModel::ITEM_COUNT; ++itemId) {
        if (itemId == _packList->currentPage()) {
            _tabs[itemId]->select();
        } else {
            _tabs[itemId]->deselect();
        }
    }
}

void ShopScreen::moveIndicator(int itemId, double seconds) {
    // A tab's x is its left edge, and `addTabs` aligned the indicator in the same way, so the
    // value can be taken over as it is.
    _tweens.to(_scope, {{&_indicator->x, _tabs.at(itemId)->visual()->x}},
               {.seconds = seconds, .ease = Ease::SineInOut});
}

} // namespace zubble
