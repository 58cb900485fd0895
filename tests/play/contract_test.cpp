/*
 * Leaves out one of the three hub pointers at a time and expects the constructor of PlayWorld to
 * report the broken contract in each case.
 */
#include "play/play_world.h"
#include "support/broken_contract.h"
#include "support/test_world.h"

namespace zubble {
namespace {

TEST(Contracts, AWorldOfPlayMadeBeforeTheHubIsWiredSaysSo) {
    TestWorld world;
    // The unary plus turns each lambda into a plain function pointer, giving the list one element
    // type.
    for (const auto unwire : {+[](Settings& hub) { hub.scene = nullptr; }, +[](Settings& hub) { hub.space = nullptr; },
                              +[](Settings& hub) { hub.gameModel = nullptr; }}) {
        Settings hub(world.runtime);
        hub.scene = &world.scene;
        hub.space = &world.space;
        hub.gameModel = &world.game;
        unwire(hub);
        Engine engine;
        EXPECT_THAT([&] { PlayWorld(hub, engine, world.factory); },
                    brokenContract("PlayWorld was made before the hub's scene, space and game model"));
    }
}

} // namespace
} // namespace zubble
