#pragma once

#include "platform/core/signal.h"
#include "platform/storage/database.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace zubble {

struct LevelCompleteVars;
struct PowerUpVO;
struct SingleLevelData;

/// The stored counts and switches by column name. A column without a number is left out.
using GameDataRow = std::map<std::string, std::int64_t, std::less<>>;

/// Keeps the player's progress between runs. No operation throws: a failure is one line on standard error and a signal.
class IDataManager {
public:
    virtual ~IDataManager() = default;

    /// Opens the store and fills the models from it; sends `ready` or `openingFailed` before it returns.
    virtual void init() = 0;
    /// Saves a level's new best result together with the coin balance.
    virtual void updateLevelData(const SingleLevelData& level, const LevelCompleteVars& result, int coins) = 0;
    virtual void updatePowerUps(std::span<const PowerUpVO> data) = 0;
    /// `key` is the `id` of a `GameDataVO`.
    virtual void updateGameData(std::string_view key, int value) = 0;

    Signal<> ready;
    /// The game cannot start.
    Signal<> openingFailed;
    /// Play can go on. Sent for every save that fails, with what kept it from writing.
    Signal<DatabaseFault> savingFailed;
};

} // namespace zubble
