/*
 * Keeps the inventory's counts as they are bought, used and read from the store. Additions and
 * stored values pass through one clamp, while a use first checks that the shown count is at least
 * 1. With the overlay on, the shown count is the sum of stock and overlay.
 */
#include "model/power_up_model.h"

#include <algorithm>

namespace zubble {

namespace {

// Takes 64 bits, so that a stored value or a sum too large for an int is clamped before it is
// narrowed.
int clampedQuantity(std::int64_t quantity) {
    return static_cast<int>(std::clamp<std::int64_t>(quantity, 0, PowerUpModel::MAX_QUANTITY));
}

} // namespace

PowerUpModel::PowerUpModel()
    : _powerUps{{
          {0, {3, 8, 25, 60}, {100, 250, 600, 1200}, "ZB_shop_powerup_004_v2", "j"},
          {0, {3, 8, 25, 60}, {375, 900, 2250, 4500}, "ZB_shop_powerup_001", "s"},
          {0, {3, 8, 25, 60}, {400, 950, 2400, 4800}, "ZB_shop_powerup_002", "t"},
          {0, {}, {}, "ZB_coin", "c"},
      }} {}

int PowerUpModel::getCurrentQuantity(int id) const {
    return _powerUps.at(id).currentQuantity + (_overlay ? _overlay->at(id) : 0);
}

void PowerUpModel::usePowerUp(int id) {
    if (getCurrentQuantity(id) < 1) {
        return;
    }
    // An overlay entry may go below zero: with 5 stored and 1 lent, six uses take it to -5 and the
    // shown count to 0.
    --(_overlay ? _overlay->at(id) : _powerUps.at(id).currentQuantity);
    changed.dispatch();
}

void PowerUpModel::addPowerUp(int id, int pack, int priceInCoins) {
    if (canAfford(priceInCoins)) {
        // The pack goes in before the payment because `addCoins` sends `changed`, and its
        // listeners then find both done.
        add(id, pack);
        addCoins(-priceInCoins);
    }
}

void PowerUpModel::addCoins(int coins) {
    add(COINS, coins);
    changed.dispatch();
}

void PowerUpModel::setCurrentPowerUpData(const GameDataRow& row) {
    for (PowerUpVO& item : _powerUps) {
        const auto stored = row.find(item.dataName);
        item.currentQuantity = stored == row.end() ? 0 : clampedQuantity(stored->second);
    }
}

void PowerUpModel::setFakeData() {
    _overlay.emplace().fill(1);
    _overlay->at(COINS) = 0;
}

void PowerUpModel::removeFakeData() {
    _overlay.reset();
}

void PowerUpModel::add(int id, int amount) {
    int& quantity = _powerUps.at(id).currentQuantity;
    quantity = clampedQuantity(std::int64_t{quantity} + amount);
}

} // namespace zubble
