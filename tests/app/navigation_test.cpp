/*
 * Drives a running game by button pictures, taps and the back key, and checks the screen, popup or
 * sound that follows. The tests share one fixture: walk goes through a list of steps, each
 * starting on the screen that the step before it reached, and drag moves a finger slowly sideways.
 * A test launches the game before it touches a button; a second launch picks up a changed screen
 * size or shows what was kept.
 */
#include "app/game_fixture.h"

#include <fmt/core.h>

namespace zubble {
namespace {

using namespace AssetsConst;

constexpr std::string_view FIRST_WORLD = "ZB_buttons_WORLD_000";
constexpr std::string_view SMALLEST_PACK = "ZB_shop_prizeTABLE_001";
constexpr Point FIRST_LEVEL{0.11, 0.22};

struct Navigation : WholeGame {
    /// An empty picture stands for the back key.
    struct Step {
        std::string_view button;
        std::string_view leadsTo;
    };

    // A failed assertion returns from this helper and not from the test: the remaining steps are
    // skipped, but the code after the call still runs.
    void walk(std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            const std::string from(game->screen());
            step.button.empty() ? pressBack() : press(step.button);
            ASSERT_EQ(game->screen(), step.leadsTo) << "from " << from << " by \"" << step.button << '"';
        }
    }

    // Positions are counted from the start of the drag, not from the last move: for byX = -0.08
    // the first move is at -0.008 and the tenth at -0.08, after 0.3 s.
    void drag(Point from, double byX) {
        game->down(0, from);
        for (int step = 1; step <= 10; ++step) {
            game->wait(0.03);
            game->move(0, from + Point(byX * step / 10, 0));
        }
        game->up(0);
        game->wait(SETTLE);
    }
};

TEST_F(Navigation, EveryButtonAndTheBackKeyLeadWhereTheyShould) {
    launch();
    // The shop and the world selection are left once by the picture and once by the back key, and
    // so is the level selection. The list ends there because the taps below need that screen.
    walk({{POWERUP_SHOP, "SHOP_SCREEN"},
          {S_BACK_BTN, "MAIN_MENU_SCREEN"},
          {POWERUP_SHOP, "SHOP_SCREEN"},
          {"", "MAIN_MENU_SCREEN"},
          {S_PLAY_BTN, "WORLD_SELECTION_SCREEN"},
          {S_BACK_BTN, "MAIN_MENU_SCREEN"},
          {S_PLAY_BTN, "WORLD_SELECTION_SCREEN"},
          {"", "MAIN_MENU_SCREEN"},
          {S_PLAY_BTN, "WORLD_SELECTION_SCREEN"},
          {FIRST_WORLD, "LEVEL_SELECTION_SCREEN"},
          {S_BACK_BTN, "WORLD_SELECTION_SCREEN"},
          {FIRST_WORLD, "LEVEL_SELECTION_SCREEN"},
          {"", "WORLD_SELECTION_SCREEN"},
          {FIRST_WORLD, "LEVEL_SELECTION_SCREEN"}});

    game->tap({0.5, FIRST_LEVEL.y});
    EXPECT_EQ(game->takeSounds().back(), "BUTTON_PROHIB_000");
    game->tap(FIRST_LEVEL);
    game->waitForScreen("LOADING_SCREEN");
    // The back key comes while the level is loading; play must still begin.
    game->back();
    game->waitUntil("control", [&] { return game->hasControl(); });
    runToTheHouse();
    walk({{S_NEXT_BTN, "GAME_SCREEN"}});
    game->waitUntil("control", [&] { return game->hasControl(); });
    EXPECT_EQ(model().currentLevel, 1);

    walk({{S_PAUSE_BTN, "PAUSE_SCREEN"},
          {S_PLAY_BTN, "GAME_SCREEN"},
          {"", "PAUSE_SCREEN"},
          {"", "GAME_SCREEN"},
          {"", "PAUSE_SCREEN"},
          {S_AGAIN_BTN, "GAME_SCREEN"},
          {POWERUP_MAIN, "GAME_SCREEN"},
          {POWERUP_SHOP, "SHOP_SCREEN"},
          {"", "GAME_SCREEN"}});
    runToTheHouse();
    walk({{S_AGAIN_BTN, "GAME_SCREEN"}, {"", "PAUSE_SCREEN"}, {S_MENU_BTN, "LEVEL_SELECTION_SCREEN"}});
    EXPECT_THAT(game->takeSounds(), Contains("MENU_MUSIC_000"));

    // An empty view makes walk press the back key. It is spelled std::string_view() because both
    // items in the braces need the same type.
    for (const std::string_view wayOut : {S_MENU_BTN, std::string_view()}) {
        play(meadow());
        runToTheHouse();
        walk({{wayOut, "LEVEL_SELECTION_SCREEN"}});
    }
}

/// The picture shown nowhere but there, or null.
const DisplayObject* findPicture(const DisplayObject& object, const SubTexturePtr& picture) {
    if (const auto* image = dynamic_cast<const Image*>(&object); image && image->texture() == picture) {
        return image;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children()) {
            if (const DisplayObject* found = findPicture(*child, picture)) {
                return found;
            }
        }
    }
    return nullptr;
}

TEST_F(Navigation, OnAScreenOfAnyShapeThePlayButtonAndTheShopAreWhole) {
    // The board of the shop and the Play button reach lowest as the stage grows wider.
    const struct {
        glm::ivec2 screen;
        // The expected widths stop at 20:9, rounded down: 400 * 20 / 9 = 888.9 gives 888. The
        // upright screen keeps its width and gets 4/5 of it as height: 720 * 4 / 5 = 576.
        glm::ivec2 stage;
    } SCREENS[] = {{{3840, 1080}, {2400, 1080}}, {{5120, 1440}, {3200, 1440}}, {{4000, 400}, {888, 400}},
                   {{1280, 300}, {666, 300}},    {{2400, 1080}, {2400, 1080}}, {{720, 1280}, {720, 576}}};
    for (const auto& [screen, stage] : SCREENS) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        options.headless.host.size = screen;
        launch();
        const glm::ivec2 shown = game->host().stage().size;
        EXPECT_EQ(fmt::format("{}x{}", shown.x, shown.y), fmt::format("{}x{}", stage.x, stage.y));
        const Rect whole{0, 0, static_cast<double>(shown.x), static_cast<double>(shown.y)};
        const auto expectWhole = [&](const DisplayObject* object) {
            // Leaves just the lambda, before a null from findByName or findPicture could be
            // dereferenced.
            ASSERT_TRUE(object);
            const Rect bounds = object->globalBounds();
            EXPECT_TRUE(bounds.x >= whole.x && bounds.y >= whole.y && bounds.right() <= whole.right() &&
                        bounds.bottom() <= whole.bottom())
                << bounds.x << ", " << bounds.y << ", " << bounds.right() << ", " << bounds.bottom();
        };
        game->waitForScreen("MAIN_MENU_SCREEN");
        expectWhole(game->host().stage().findByName(Actions::GOTO_WORLD_SELECTION).get());
        press(POWERUP_SHOP);
        expectWhole(findPicture(game->host().stage(), game->game().gameAssetManager.getTexture(SHOP_BKG_MAIN)));
    }
}

TEST_F(Navigation, QuittingMustBeConfirmed) {
    launch();
    pressBack();
    EXPECT_EQ(game->popup(), "ARE YOU SURE\nYOU WANT TO QUIT?");
    pressBack();
    pressBack();
    press(S_BACK_BTN);
    // The popup has now been opened twice, and closed once by the back key and once by its own
    // button; neither may quit.
    EXPECT_FALSE(game->popup() || game->host().exitCode());
    pressBack();
    press(S_PLAY_BTN);
    EXPECT_EQ(game->host().exitCode(), 0);
}

TEST_F(Navigation, ADragOverTheWorldsOrThePacksOpensNothing) {
    launch();
    press(POWERUP_SHOP);
    drag(game->buttons(SMALLEST_PACK).at(0), -0.08);
    EXPECT_FALSE(game->popup());
    walk({{"", "MAIN_MENU_SCREEN"}, {S_PLAY_BTN, "WORLD_SELECTION_SCREEN"}});
    drag({0.5, 0.5}, 0.08);
    EXPECT_EQ(game->screen(), "WORLD_SELECTION_SCREEN");
    walk({{FIRST_WORLD, "LEVEL_SELECTION_SCREEN"}});
}

TEST_F(Navigation, APackIsCancelledBoughtOnceOrRefusedAndAllIsKept) {
    // 250 coins buy two packs at 100 each, going to 150 and 50, and the third is refused. Each
    // pack adds 3 jumps, which makes the 6 read back after the relaunch.
    launchWith(250, 0);
    press(S_MUSIC_ON_BTN);
    press(POWERUP_SHOP);

    press(SMALLEST_PACK);
    EXPECT_EQ(game->popup(), "+3");
    press(S_BACK_BTN);
    EXPECT_EQ(held(PowerUpModel::COINS), 250);

    for (const int left : {150, 50}) {
        press(SMALLEST_PACK);
        // Looked up before the first tap, so that the second lands on the same spot even if the
        // button is on its way out; it must not pay again.
        const Point ok = game->buttons(S_PLAY_BTN).at(0);
        game->tap(ok);
        game->tap(ok);
        game->wait(SETTLE);
        EXPECT_EQ(held(PowerUpModel::COINS), left);
    }

    press(SMALLEST_PACK);
    EXPECT_EQ(game->popup(), "NOT ENOUGH COINS");
    press(S_PLAY_BTN);
    EXPECT_TRUE(game->buttons(SMALLEST_PACK).empty());

    launch();
    EXPECT_EQ(held(PowerUpModel::COINS), 50);
    EXPECT_EQ(held(PowerUpModel::POWERUP_JUMP), 6);
    // The music was switched off before the relaunch, so silence here shows that the switch was
    // kept too.
    EXPECT_THAT(game->takeSounds(), testing::IsEmpty());
    press(S_MUSIC_OFF_BTN);
    EXPECT_THAT(game->takeSounds(), Contains("MENU_MUSIC_000"));
}

} // namespace
} // namespace zubble
