/*
 * Starts the game's store on a folder whose "device" file holds the fuzzed bytes, then opens
 * levels and saves once. The hub in `Settings` ties the models together, so its pointers are set
 * before the store is opened.
 */
#include "fuzz_file.h"
#include "model/game_main_model.h"
#include "model/level_model.h"
#include "model/local_data_manager.h"
#include "platform/ecs/engine.h"
#include "support/test_runtime.h"

namespace zubble {
namespace {

/// Opens the store on the fuzzed "device" as the game does at start-up, and saves once into it.
void openAndSave(const std::filesystem::path& folder) {
    TestRuntime time;
    Settings settings{time.runtime};
    Engine engine;
    GameMainModel game{settings};
    LevelModel levels{engine, settings};
    LocalDataManager store{settings, levels};
    settings.gameModel = &game;
    settings.levelModel = &levels;
    settings.storageFolder = folder.string();
    levels.dataManager = &store;
    Scope scope;
    bool ready = false;
    // Listening begins before `init`, so a signal sent during that call is not missed.
    store.ready.add(scope, [&] { ready = true; });
    store.init();
    if (ready) {
        levels.doLevelActivation();
        levels.doLevelBlackActivation();
        store.updateGameData("m", 1);
    }
}

} // namespace
} // namespace zubble

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto device = zubble::fuzzedFile("device", data, size);
    zubble::refusedOrRead([&] { zubble::openAndSave(device.parent_path()); });
    // Outside the guarded call, so it also runs after a refusal and the next input starts without
    // this file.
    std::filesystem::remove(device);
    return 0;
}
