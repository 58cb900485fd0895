#pragma once

#include "model/data_manager.h"
#include "platform/core/signal.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zubble {

/// One item of the inventory.
struct PowerUpVO {
    int currentQuantity = 0;
    /// The sizes of the packs on sale, and their prices in coins.
    std::vector<int> pack;
    std::vector<int> prise;
    std::string iconTextureName;
    /// The store's column for the count.
    std::string_view dataName;
};

/// What the player owns: the three power-ups and the coins. No count goes below 0 or overflows.
class PowerUpModel {
public:
    static constexpr int POWERUP_JUMP = 0;
    static constexpr int POWERUP_SAVE = 1;
    static constexpr int POWERUP_TELEPORT = 2;
    static constexpr int COINS = 3;
    static constexpr int ITEM_COUNT = 4;
    /// Packs on sale of each power-up.
    static constexpr int PACK_SIZE = 4;
    static constexpr int MAX_QUANTITY = 2'000'000'000;

    PowerUpModel();

    /// The stored inventory in id order, without the tutorial's overlay.
    const std::array<PowerUpVO, ITEM_COUNT>& powerUps() const { return _powerUps; }

    /// The count to show and to use. The coins are always the real balance.
    int getCurrentQuantity(int id) const;
    int getPack(int powerUpId, int packIndex) const { return _powerUps.at(powerUpId).pack.at(packIndex); }
    int getPrise(int powerUpId, int packIndex) const { return _powerUps.at(powerUpId).prise.at(packIndex); }
    bool canAfford(int priceInCoins) const { return getCurrentQuantity(COINS) >= priceInCoins; }

    /// Does nothing when there is none to use.
    void usePowerUp(int id);
    /// Buys `pack` more of a power-up. Does nothing when the coins do not cover the price.
    void addPowerUp(int id, int pack, int priceInCoins);
    void addCoins(int coins);
    /// Adds coins without sending `changed`, for a caller that saves them with more and then sends it.
    void addCoinsUnannounced(int coins) { add(COINS, coins); }

    /// Takes the counts from the store, without sending `changed`.
    void setCurrentPowerUpData(const GameDataRow& row);

    /// Switches the tutorial's overlay on, or fills it again: the player has one more of each power-up than is
    /// stored, and using any of them leaves the stored stock alone. Purchases are real.
    void setFakeData();
    void removeFakeData();

    Signal<> changed;

private:
    void add(int id, int amount);

    std::array<PowerUpVO, ITEM_COUNT> _powerUps;
    /// While the overlay is on: what it adds to each stored count.
    std::optional<std::array<int, ITEM_COUNT>> _overlay;
};

} // namespace zubble
