/*
 * Breaks the game's rules on purpose and checks the two kinds of answer: a bad request costs one
 * line on standard error and changes nothing, while a broken contract throws. Standard error is
 * captured afresh around each request, so that a line belongs to the request that caused it. One
 * test steps a host of its own to catch the start-up half done, and another plants a body in the
 * physics space.
 */
#include "app/game_fixture.h"
#include "app/main.h"
#include "support/broken_contract.h"
#include "world/game_object_factory.h"

#include <fmt/core.h>

namespace zubble {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// One line of standard error, that says this.
auto oneLineSaying(const std::string& words) {
    // `MatchesRegex` has to match the whole text, so a second line fails. The words are sought
    // literally and need no escaping.
    return AllOf(MatchesRegex("zubble: [^\n]*\n"), HasSubstr(words));
}

struct Contracts : WholeGame {};

TEST_F(Contracts, ARequestThatLacksAFieldItsRouteReadsIsRefusedWithOneLine) {
    struct Case {
        Action request;
        std::string_view lacking;
    };
    // A request fills in whatever is not the point of its case: the pack selection has its
    // power-up and its pack, so that the price is what it lacks. A `powerupId` of 0 counts as
    // given.
    const Case cases[] = {
        {{.id = Actions::SHOW_POPUP}, "params"},
        {{.id = Actions::BACK}, "target"},
        {{.id = Actions::GOTO_LEVEL_SELECTION}, "worldNumber"},
        {{.id = Actions::PLAY_GAME}, "singleLevelData"},
        {{.id = Actions::LEVEL_COMPLETE}, "viewVars"},
        {{.id = Actions::USE_POWERUP}, "powerupId"},
        {{.id = Actions::TELEPORT_DONE}, "point"},
        {{.id = Actions::POWERUP_PACK_SELECT, .powerupId = 0, .pack = 3}, "price"},
        {{.id = Actions::POWERUP_PACK_BUY, .callback = [] {}}, "target"},
    };
    launch();
    // Drops the sounds of the launch, which would otherwise count against the first request.
    game->takeSounds();
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.request.id);
        CaptureStderr();
        game->game().settings.requestAction(refused.request);
        game->wait(SETTLE);
        EXPECT_THAT(GetCapturedStderr(),
                    oneLineSaying(fmt::format("\"{}\" lacks its {}", refused.request.id, refused.lacking)));
        EXPECT_EQ(game->screen(), "MAIN_MENU_SCREEN");
        EXPECT_EQ(game->popup(), std::nullopt);
        EXPECT_THAT(game->takeSounds(), IsEmpty()) << "a refused request makes no click";
    }

    // The game goes on as if nothing had been asked.
    press(AssetsConst::S_PLAY_BTN);
    EXPECT_EQ(game->screen(), "WORLD_SELECTION_SCREEN");
}

TEST_F(Contracts, BeforeTheGameIsReadyARequestIsRefusedWithOneLineAndAnOperationThrows) {
    HeadlessHost host(options.headless, [](const HostServices& services) { return std::make_unique<Main>(services); });
    const auto& main = dynamic_cast<const Main&>(host.host.application());
    // The controller exists before it is ready. The splash, checked below, shows that this is
    // still that gap.
    while (!main.gameController()) {
        host.frame();
    }
    GameController& early = *main.gameController();
    ASSERT_TRUE(main.showsSplash());

    CaptureStderr();
    early.settings.requestAction({.id = Actions::GOTO_WORLD_SELECTION});
    EXPECT_THAT(GetCapturedStderr(), oneLineSaying("\"GOTO_WORLD_SELECTION\" came before the game was ready"));
    EXPECT_THAT([&] { early.pauseGame(); }, brokenContract("the game controller was used before the game was ready"));
    EXPECT_THAT([&] { early.navigator(); }, brokenContract("the game controller was used before the game was ready"));

    // Bounded, so that a start-up that never ends fails the next assertion instead of hanging the
    // test.
    for (int frame = 0; frame < 600 && main.showsSplash(); ++frame) {
        host.frame();
    }
    ASSERT_FALSE(main.showsSplash());
    // Not the world selection: the early request was dropped, not kept for later.
    EXPECT_TRUE(early.navigator().isAt(early.screens.MAIN_MENU_SCREEN));
}

TEST_F(Contracts, APlatformWhoseEntityIsGoneStopsTheGameWithOneClearLine) {
    play(meadow());
    // The factory's body, without the entity that the engine would have given it, in the dog's way.
    const BodyPtr stray = GameObjectFactory::getPhysicsBody(ObjectType::Platform);
    stray->setPosition(game->world().player.body().position() - glm::dvec2(2 * Settings::unitWidthScaled, 0));
    // Without a space the body would collide with nothing.
    stray->setSpace(game->game().settings.space);

    game->hold(ScreenSide::Left);
    // The contract breaks in the frame in which the two meet, so the waiting itself has to be
    // inside the call that throws.
    EXPECT_THAT([&] { game->wait(2); }, brokenContract("a body whose entity must exist has none"));
}

} // namespace
} // namespace zubble
