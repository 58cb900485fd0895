#pragma once

#include "model/settings.h"
#include "support/test_runtime.h"
#include "world/game_assets_manager.h"

namespace zubble {

/// A hub for a stage of some size, and an asset manager on a data folder: the shipped one unless told otherwise.
struct TestAssets : TestRuntime {
    static constexpr const char* SHIPPED_DATA = ZUBBLE_SOURCE_DIR "/data";

    Settings settings{runtime};
    GameAssetsManager assets;

    explicit TestAssets(glm::dvec2 stage, const std::string& dataFolder = SHIPPED_DATA)
        : assets(configure(settings, stage, dataFolder)) {}

    /// Runs both stages of loading to their ends.
    void loadAll() {
        assets.initializeBasicAssets();
        run(0.1);
        assets.initialize(0);
        run(0.1);
    }

private:
    static Settings& configure(Settings& hub, glm::dvec2 stage, const std::string& dataFolder) {
        hub.stageWidth = stage.x;
        hub.stageHeight = stage.y;
        hub.dataFolder = dataFolder;
        return hub;
    }
};

} // namespace zubble
