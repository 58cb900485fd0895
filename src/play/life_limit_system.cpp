/*
 * Keeps two counts for each breaking platform, the present one and the checkpoint's, and copies
 * one over the other to save or to go back.
 */
#include "play/life_limit_system.h"

#include "model/game_main_model.h"
#include "world/assets_const.h"
#include "world/custom_texture_atlas.h"
#include "world/game_object_factory.h"

namespace zubble {

void LifeLimitSystem::save() {
    forEachNode([](LifeLimitNode& node) { node.currentLifeC->initialLives = node.currentLifeC->currentLives; });
}

void LifeLimitSystem::setInitialData() {
    // `nodeAdded` overwrites both counts, so the present landings return to the level file's
    // number as well.
    forEachNode([this](LifeLimitNode& node) { nodeAdded(node); });
}

void LifeLimitSystem::reset() {
    const int world = _settings.gameModel->currentWorldTexture();
    forEachNode([&](LifeLimitNode& node) {
        const int lives = node.currentLifeC->currentLives = node.currentLifeC->initialLives;
        // Frames are numbered from 0: 3 landings left show frame 2. With none left there is no
        // frame to ask for.
        if (lives > 0) {
            _factory.setTexture(node.entity->require<GameCubeDisplayC>(),
                                worldFrameName(world, AssetsConst::LIFE_LIMIT, lives - 1, 0));
        }
    });
}

void LifeLimitSystem::nodeAdded(LifeLimitNode& node) {
    *node.currentLifeC = {.currentLives = node.lifeC->lifes, .initialLives = node.lifeC->lifes};
}

} // namespace zubble
