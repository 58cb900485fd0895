#pragma once

#include "model/data_manager.h"
#include "platform/storage/database.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

namespace zubble {

class FileLock;
class LevelModel;
class Settings;

/// The store as the SQLite file "device" in the storage folder, which is made when it is missing. It may be a link to
/// a file within that folder.
///
/// A file that is damaged, or holds anything but numbers where the game reads them, is refused untouched.
/// Each save is one transaction. What a failed save could not write goes with the next one, or at the end.
/// Only one running game can have the file open, or it would overwrite the other's coins with stale ones.
class LocalDataManager final : public IDataManager {
public:
    /// `settings.gameModel` must be set before `init`: `ContractError` otherwise.
    LocalDataManager(Settings& settings, LevelModel& levelModel);
    ~LocalDataManager() override;

    void init() override;
    void updateLevelData(const SingleLevelData& level, const LevelCompleteVars& result, int coins) override;
    void updatePowerUps(std::span<const PowerUpVO> data) override;
    void updateGameData(std::string_view key, int value) override;

private:
    struct LevelRow {
        int whiteSheep;
        int blackSheep;
        int time;
    };

    void open();
    void getLevelsData();
    void loadResults(bool isBlack);
    void loadGameData();
    void requireNumbers(const Database::Row& row, std::string_view table) const;
    void save();
    /// Tells what kept it from writing, if anything did.
    std::optional<DatabaseFault> writeUnsaved();
    void writeResults(bool isBlack);
    void writeGameData();

    Settings& _settings;
    LevelModel& _levelModel;
    std::filesystem::path _file;
    std::unique_ptr<FileLock> _lock;
    std::unique_ptr<Database> _database;
    /// By level key: the normal levels, then the bonus levels.
    std::array<std::map<int, LevelRow>, 2> _unsavedResults;
    GameDataRow _unsavedGameData;
};

} // namespace zubble
