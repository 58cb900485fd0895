/*
 * Loads the two mute switches from a stored row as 0 or 1, leaving one without a column as it was,
 * and sends single changes to the store.
 */
#include "model/game_main_model.h"

#include "model/level_model.h"

namespace zubble {

void GameMainModel::setGameData(const GameDataRow& row) {
    for (GameDataVO* record : {&IS_MUSIC_MUTED, &IS_SOUND_MUTED}) {
        if (const auto stored = row.find(record->id); stored != row.end()) {
            record->value = stored->second > 0 ? 1 : 0;
        }
    }
}

void GameMainModel::saveSingleGameData(const GameDataVO& record) {
    if (_settings.levelModel && _settings.levelModel->dataManager) {
        _settings.levelModel->dataManager->updateGameData(record.id, record.value);
    }
}

} // namespace zubble
