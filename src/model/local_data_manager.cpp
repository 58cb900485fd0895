#include "model/local_data_manager.h"

#include "model/game_main_model.h"
#include "model/level_model.h"
#include "model/level_rating.h"
#include "platform/core/contract.h"
#include "platform/core/failure.h"
#include "platform/storage/database.h"
#include "platform/storage/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace zubble {

namespace {

constexpr const char* FILE_NAME = "device";
/// A level's key is its world's index times this, plus its own index.
constexpr int KEYS_PER_WORLD = 1000;
/// Stored counts of sheep and wins are cut to this, so that no total of them overflows.
constexpr int MAX_STORED_COUNT = 10'000;

/// The key, the white sheep, the black sheep, the time, the wins and five spare columns.
constexpr std::string_view LEVEL_COLUMNS =
    "l INTEGER, s INTEGER, bs INTEGER, t INTEGER, cq INTEGER, a INTEGER, b INTEGER, d INTEGER, e INTEGER, f INTEGER";

/// "INTEGERR" is how existing files declare that column; it holds integers all the same.
constexpr std::string_view CREATE_GAME_DATA =
    "CREATE TABLE IF NOT EXISTS gameData (id INTEGER PRIMARY KEY AUTOINCREMENT, c INTEGER, h INTEGER, s INTEGER, "
    "t INTEGER, a INTEGER, b INTEGER, d INTEGER, e INTEGER, f INTEGER, g INTEGERR, i INTEGER, j INTEGER, k INTEGER, "
    "l INTEGER, m INTEGER, n INTEGER, o INTEGER, p INTEGER)";
constexpr std::string_view SEED_GAME_DATA =
    "INSERT INTO gameData (c, h, s, t, a, b, d, e, f, g, i, j, k, l, m, n, o, p) "
    "VALUES (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)";

/// The columns of `gameData` in use: coins, saves, teleports, jumps, and the switches for music and sounds.
constexpr std::array<std::string_view, 6> GAME_DATA_COLUMNS{"c", "s", "t", "j", "m", "n"};

std::string_view levelTable(bool isBlack) {
    return isBlack ? "blacklevels" : "levels";
}

void createTables(Database& database) {
    for (const bool isBlack : {false, true}) {
        database.execute(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", levelTable(isBlack), LEVEL_COLUMNS));
    }
    database.execute(CREATE_GAME_DATA);
    if (database.execute("SELECT c FROM gameData LIMIT 1").empty()) {
        database.execute(SEED_GAME_DATA);
    }
}

int clamped(std::optional<std::int64_t> stored, int most) {
    return static_cast<int>(std::clamp<std::int64_t>(stored.value_or(0), 0, most));
}

SingleLevelData* levelOfKey(LevelsDataCollection& catalogue, std::optional<std::int64_t> key, bool isBlack) {
    if (!key || *key < 0) {
        return nullptr;
    }
    const int index = clamped(key, std::numeric_limits<int>::max());
    return catalogue.findLevel(index / KEYS_PER_WORLD, index % KEYS_PER_WORLD, isBlack);
}

} // namespace

LocalDataManager::LocalDataManager(Settings& settings, LevelModel& levelModel)
    : _settings(settings), _levelModel(levelModel) {}

LocalDataManager::~LocalDataManager() {
    writeUnsaved();
}

void LocalDataManager::init() {
    expects(_settings.gameModel != nullptr, "the store was opened before the hub's game model was set");
    try {
        open();
    } catch (const FileError& error) {
        _database.reset();
        _lock.reset();
        reportFailure(fmt::format("cannot load the progress: {}", error.what()));
        openingFailed.dispatch();
        return;
    }
    ready.dispatch();
}

void LocalDataManager::open() {
    const std::filesystem::path folder = _settings.storageFolder;
    makeFolder(folder);
    // The lock goes on the file itself, so that no link or second name lets two running copies write to it.
    _file = resolveWithin(folder, FILE_NAME);
    _lock = std::make_unique<FileLock>(_file);
    _database = std::make_unique<Database>(_file);
    // In one transaction, so that a file which turns out to be damaged is left as it was.
    _database->transaction([this] {
        createTables(*_database);
        getLevelsData();
    });
}

void LocalDataManager::getLevelsData() {
    loadResults(false);
    loadResults(true);
    loadGameData();
}

void LocalDataManager::loadResults(bool isBlack) {
    const std::string_view table = levelTable(isBlack);
    for (const auto& row : _database->execute(fmt::format("SELECT l, s, bs, t, cq FROM {}", table))) {
        requireNumbers(row, table);
        SingleLevelData* level = levelOfKey(_levelModel.levelsDataCollection, row[0], isBlack);
        if (!level || level->levelResult) {
            continue;
        }
        // Stars and score are not stored, so they follow the catalogue's present target time.
        const auto rating = calculateLevelResult(clamped(row[1], MAX_STORED_COUNT), clamped(row[2], MAX_STORED_COUNT),
                                                 clamped(row[3], std::numeric_limits<int>::max()), level->levelTime);
        level->levelResult = LevelResults{.stars = rating.totalGatheredStarsInLevel,
                                          .blackSheepQuantity = rating.blackSheepGathered,
                                          .score = rating.totalScoreInLevel,
                                          .completeQuantity = clamped(row[4], MAX_STORED_COUNT)};
    }
}

void LocalDataManager::loadGameData() {
    const auto rows =
        _database->execute(fmt::format("SELECT {} FROM gameData LIMIT 1", fmt::join(GAME_DATA_COLUMNS, ", ")));
    GameDataRow stored;
    for (const auto& row : rows) {
        requireNumbers(row, "gameData");
        for (std::size_t column = 0; column < row.size(); ++column) {
            stored.emplace(GAME_DATA_COLUMNS[column], row[column].value());
        }
    }
    _levelModel.powerUpModel.setCurrentPowerUpData(stored);
    _settings.gameModel->setGameData(stored);
}

void LocalDataManager::requireNumbers(const Database::Row& row, std::string_view table) const {
    // Read as 0, text or null would be written back over what the player had.
    if (!std::ranges::all_of(row, [](const auto& value) { return value.has_value(); })) {
        throw FileError(_file, fmt::format("{} holds something other than a number", table));
    }
}

void LocalDataManager::updateLevelData(const SingleLevelData& level, const LevelCompleteVars& result, int coins) {
    _unsavedResults[level.isBlack][level.worldId * KEYS_PER_WORLD + level.levelId] = {
        result.whiteSheepGathered, result.blackSheepGathered, result.totalTime};
    updateGameData(_levelModel.powerUpModel.powerUps()[PowerUpModel::COINS].dataName, coins);
}

void LocalDataManager::updatePowerUps(std::span<const PowerUpVO> data) {
    for (const PowerUpVO& item : data) {
        _unsavedGameData[std::string(item.dataName)] = item.currentQuantity;
    }
    save();
}

void LocalDataManager::updateGameData(std::string_view key, int value) {
    _unsavedGameData[std::string(key)] = value;
    save();
}

void LocalDataManager::save() {
    if (const auto fault = writeUnsaved()) {
        savingFailed.dispatch(*fault);
    }
}

std::optional<DatabaseFault> LocalDataManager::writeUnsaved() {
    if (!_database) {
        return DatabaseFault::Other;
    }
    try {
        _database->transaction([this] {
            writeGameData();
            writeResults(false);
            writeResults(true);
        });
    } catch (const DatabaseError& error) {
        reportFailure(fmt::format("cannot save the progress: {}", error.what()));
        return error.fault;
    }
    _unsavedResults = {};
    _unsavedGameData.clear();
    return std::nullopt;
}

void LocalDataManager::writeResults(bool isBlack) {
    const std::string_view table = levelTable(isBlack);
    for (const auto& [key, row] : _unsavedResults[isBlack]) {
        const bool isStored = !_database->execute(fmt::format("SELECT s FROM {} WHERE l = ?", table), {key}).empty();
        _database->execute(isStored ? fmt::format("UPDATE {} SET s = ?, bs = ?, t = ?, cq = ? WHERE l = ?", table)
                                    : fmt::format("INSERT INTO {} (s, bs, t, cq, l) VALUES (?, ?, ?, ?, ?)", table),
                           {row.whiteSheep, row.blackSheep, row.time, 0, key});
    }
}

void LocalDataManager::writeGameData() {
    std::vector<std::string_view> columns;
    std::vector<std::int64_t> values;
    // Only these fixed names ever become part of the statement.
    for (const std::string_view column : GAME_DATA_COLUMNS) {
        if (const auto unsaved = _unsavedGameData.find(column); unsaved != _unsavedGameData.end()) {
            columns.push_back(column);
            values.push_back(unsaved->second);
        }
    }
    if (!columns.empty()) {
        _database->execute(fmt::format("UPDATE gameData SET {} = ?", fmt::join(columns, " = ?, ")), values);
    }
}

} // namespace zubble
