/*
 * Walks through the menu screens as a player would: main menu, worlds, levels, shop, loading and
 * the result of a level. Each test shows a screen, touches it at shares of the stage and compares
 * the request, the texts, the pictures and the sounds. Nobody carries out the requests, so
 * whatever changes on the stage is the screen's own doing. The layout tests build a fresh set of
 * menus for each stage size and compare rectangles.
 */
#include "menus.h"
#include "players_screens.h"

#include "screens/eye.h"
#include "world/assets_const.h"

#include <gmock/gmock.h>

namespace zubble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr Point MIDDLE{0.5, 0.5};
/// Where the letters of a text are drawn, on the stage.
Rect inkOf(const TextField& field) {
    // Only two opposite corners are converted, which suits a text that is moved or scaled but not
    // rotated.
    const Rect ink = field.textBounds();
    const Point from = field.localToGlobal({ink.x, ink.y});
    const Point to = field.localToGlobal({ink.right(), ink.bottom()});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// The bounds of the topmost shown picture of that name.
Rect boundsOfPicture(const Menus& menus, std::string_view picture) {
    // A picture that is not shown gives an empty rectangle, so callers have to test for that
    // before comparing positions.
    Rect found;
    for (const Image* image : menus.seen<Image>()) {
        if (image->texture() == menus.creator.getTexture(picture)) {
            found = image->globalBounds();
        }
    }
    return found;
}

/// The bounds of the shown object of that name.
Rect boundsOf(const Menus& menus, std::string_view name) {
    const std::vector<const DisplayObject*> shown = menus.seen<DisplayObject>();
    // Takes the first match in drawing order, unlike the search by picture, which keeps the last.
    // The result screen's buttons carry the id of their request as their name.
    const auto found = std::ranges::find(shown, name, &DisplayObject::name);
    return found == shown.end() ? Rect{} : (*found)->globalBounds();
}
constexpr Point BACK_BUTTON{0.066, 0.88};

struct MenusTest : testing::Test, Menus {
    void showResult(int white, int black, int milliseconds, bool highScore) {
        LevelCompleteVars result = calculateLevelResult(white, black, milliseconds, 20000);
        result.showHighScore = highScore;
        // Coins come only with the high score, so one flag chooses between a result with all the
        // extras and one with none.
        result.currentCoinsInLevel = highScore ? 29 : 0;
        show(*screens.LEVEL_COMPLETE_SCREEN, LevelCompleteScreen::entryVars(result));
    }

    void swipeToNextWorld() {
        // The swipe covers a fifth of the stage and must not count as a tap. The second that
        // follows lets the next world come to rest.
        EXPECT_EQ(drag({0.6, 0.5}, {0.4, 0.5}).id, "");
        run(1);
    }
};

TEST_F(MenusTest, TheMainMenuShowsTheStoredSwitchesAndSendsItsRequests) {
    show(*screens.MAIN_MENU_SCREEN);
    // The fixture muted only the sound, so the music shows as on and the sound as off.
    EXPECT_EQ(pictures(AssetsConst::S_MUSIC_ON_BTN), 1);
    EXPECT_EQ(pictures(AssetsConst::S_SOUND_ON_BTN), 0);
    EXPECT_EQ(pictures(AssetsConst::S_SOUND_OFF_BTN), 1);

    EXPECT_EQ(tap({0.96, 0.07}).id, Actions::MUSIC_ACTION);
    EXPECT_EQ(tap({0.96, 0.16}).id, Actions::SOUNDS_ACTION);
    // The pictures have changed although the requests were only noted, so the buttons turn over on
    // the touch itself.
    EXPECT_EQ(pictures(AssetsConst::S_MUSIC_OFF_BTN), 1);
    EXPECT_EQ(pictures(AssetsConst::S_SOUND_OFF_BTN), 0);
    EXPECT_EQ(tap({0.5, 0.7}).id, Actions::GOTO_WORLD_SELECTION);
    EXPECT_EQ(tap({0.06, 0.1}).id, Actions::SHOP);

    hide(*screens.MAIN_MENU_SCREEN);
    EXPECT_EQ(tap({0.5, 0.7}).id, "");
    EXPECT_EQ(runtime.tweens.runningCount(), 0U);
}

TEST_F(MenusTest, TheMainMenusLandscapeRisesAtFirstAndShrinksBackIntoPlaceOnEveryReturn) {
    MainMenuScreen& menu = *screens.MAIN_MENU_SCREEN;
    const auto& root = static_cast<const Sprite&>(*menu.visual());
    const DisplayObjectPtr landscape = root.findByName("landscapeContainer");
    // After 0.2 seconds the entry is about half done: the landscape has 200 of its 400 units left
    // to rise. Its scale is 1 on the first entry, and 1.5 on a return, halfway from 2 to 1. By 0.5
    // seconds it has to be exactly in place.
    const auto expectHalfway = [&](double scale) {
        menu.enter();
        run(0.2);
        EXPECT_NEAR(root.alpha, 0.5, 0.05);
        EXPECT_NEAR(landscape->y, 720 + 200, 25);
        EXPECT_NEAR(landscape->scaleX, scale, 0.07);
        run(0.3);
        EXPECT_TRUE(menu.isEntered());
        EXPECT_EQ(landscape->y, 720);
        EXPECT_NEAR(landscape->scaleX, 1, 1e-9);
    };

    expectHalfway(1);
    hide(menu);
    // Hiding leaves the landscape lowered and doubled in size, which is where the next entry
    // starts.
    EXPECT_EQ(landscape->y, 720 + 400);
    EXPECT_NEAR(landscape->scaleX, 2, 1e-9);
    expectHalfway(1.5);
}

TEST_F(MenusTest, EyesKeepBlinkingOnlyWhileAwake) {
    const auto eye = stage.add<Eye>(settings, Eye::Spot{0, 0, 0.1, 0}, stage.size);
    int blinks = 0;
    eye->completed.add(scope, [&] { ++blinks; });
    eye->wake();
    run(1);
    EXPECT_GE(blinks, 1);
    run(110);
    // The count includes the first second. Between 10 and 40 blinks in 111 seconds means one every
    // 3 to 11 seconds on average.
    EXPECT_THAT(blinks, testing::AllOf(testing::Ge(10), testing::Le(40)));

    eye->sleep();
    // Cleared after the eye is put to sleep, with no time running between, so any blink counted
    // from here on would come from a sleeping eye.
    blinks = 0;
    run(30);
    EXPECT_EQ(blinks, 0);
}

TEST_F(MenusTest, AWorldOpensOnATapButNotOnADragOrWhileLocked) {
    show(*screens.WORLD_SELECTION_SCREEN);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("0 ", " 0", "79"));
    EXPECT_EQ(pictures(AssetsConst::S_BUTTON_PADLOCK), 5);
    EXPECT_EQ(tap(MIDDLE).worldNumber, 0);
    EXPECT_EQ(tap(BACK_BUTTON).target, screens.MAIN_MENU_SCREEN.get());

    swipeToNextWorld();
    // Shows that the swipe was not taken for a refused tap, so the one sound heard below belongs
    // to the tap.
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_EQ(tap(MIDDLE).id, "");
    EXPECT_THAT(sounds, ElementsAre("BUTTON_PROHIB_000"));
}

TEST_F(MenusTest, AWorldsTileShrinksWhilePressedAndComesBackToItsSize) {
    show(*screens.WORLD_SELECTION_SCREEN);
    // Kept in a variable because the iterator to the tile points into this list and is used until
    // the end of the test.
    const auto images = seen<Image>();
    const auto tile = std::ranges::find(images, creator.getTexture("ZB_buttons_WORLD_000"), &Image::texture);
    ASSERT_NE(tile, images.end());
    const Rect atRest = (*tile)->globalBounds();
    const auto expectShare = [&](double share) {
        run(0.2);
        EXPECT_NEAR((*tile)->globalBounds().width, share * atRest.width, 1e-6);
        EXPECT_NEAR((*tile)->globalBounds().height, share * atRest.height, 1e-6);
    };

    // The finger stays down while the tile shrinks: one 300 wide at rest would be 240. The size at
    // rest was measured before the touch.
    stage.beginTouch(0, atRest.center());
    expectShare(0.8);
    stage.endTouch(0, atRest.center());
    expectShare(1);
}

TEST_F(MenusTest, TheThirdWorldRefusesEvenWhenItsStarsAreGathered) {
    win(0, 27);
    win(1, 27);
    show(*screens.WORLD_SELECTION_SCREEN);
    // 27 levels in each of two worlds with three stars apiece make 2 * 27 * 3 = 162 stars.
    EXPECT_THAT(texts(), IsSupersetOf({"162 ", "SOON", "237"}));
    swipeToNextWorld();
    // The second world now opens, so the refusal that follows concerns the third world alone.
    EXPECT_EQ(tap(MIDDLE).worldNumber, 1);
    swipeToNextWorld();
    EXPECT_EQ(tap(MIDDLE).id, "");
    EXPECT_THAT(sounds, ElementsAre("BUTTON_PROHIB_000"));
}

TEST_F(MenusTest, TheLevelButtonsFollowTheProgressAtEveryEntry) {
    LevelSelectionScreen& selection = *screens.LEVEL_SELECTION_SCREEN;
    show(selection);
    EXPECT_EQ(tap(whereIs("10")).id, "");
    // This finds the topmost "1", which is the bonus level's and not the first normal level's, as
    // the last check of this test shows. Both taps are refused, hence two sounds.
    EXPECT_EQ(tap(whereIs("1")).id, "");
    EXPECT_EQ(sounds.size(), 2U);
    // One 9 is the level's own number, and the other is the count of black sheep that the first
    // bonus level asks for.
    EXPECT_THAT(texts(), Contains("9").Times(2));

    win(0, 9);
    // Entered again without waiting for the exit to finish, and the buttons still have to show the
    // new progress.
    selection.exit();
    show(selection);
    // Nine won levels give 9 * 3 = 27 stars and nine black sheep. The first bonus level's demand
    // is met, so one 9 disappears, and the next demand puts a second 18 beside the level of that
    // number.
    EXPECT_THAT(texts(), IsSupersetOf({"27/90 ", "9/30 "}));
    EXPECT_THAT(texts(), Contains("9").Times(1));
    EXPECT_THAT(texts(), Contains("18").Times(2));
    EXPECT_EQ(tap(whereIs("10")).singleLevelData, &level(0, 9));
    EXPECT_EQ(tap(whereIs("1")).singleLevelData, &level(0, 0, true));
}

TEST_F(MenusTest, TheBackdropKeepsOnlyTheLastGradient) {
    constexpr std::size_t BURSTS = 2;
    MenuBackground& backdrop = *screens.MENU_BACKGROUND;
    show(backdrop);
    backdrop.enterWorld(2);
    // The second change follows before the first has had any time. After a second, one gradient is
    // left and no star bursts.
    backdrop.enterWorld(MenuBackground::LOST_LEVEL_WORLD, true);
    run(1);
    EXPECT_EQ(seen<QuadBatch>().size(), 1U);

    backdrop.enterWorld(1);
    backdrop.stopStar();
    // Stopping the star and entering the same world again must not double anything: one gradient
    // and two bursts make three batches.
    backdrop.enterWorld(1);
    run(1);
    ASSERT_EQ(seen<QuadBatch>().size(), 1 + BURSTS);
    const double rotation = seen<QuadBatch>()[1]->rotation;
    run(1);
    // Steps of 0.004 over sixty frames add up to 0.24 in that one second.
    EXPECT_NEAR(seen<QuadBatch>()[1]->rotation - rotation, 60 * 0.004, 1e-9);
}

TEST_F(MenusTest, TheLoadingScreenNamesTheLevel) {
    levels.setCurrentLevelData(level(1, 2, true));
    show(*screens.LOADING_SCREEN);
    // Worlds and levels are counted from zero in the data and from one on the screen: world 1 and
    // index 2 read as 2 and 3.
    EXPECT_THAT(texts(), ElementsAre("WORLD 2\nBONUS LEVEL 3 LOADING..."));
}

TEST_F(MenusTest, TheShopsCardsOfferThePacksOfThePageThatIsAtRest) {
    ShopScreen& shop = *screens.SHOP_SCREEN;
    levels.powerUpModel.addCoins(600);
    // The page is chosen before the shop is shown, so the entry itself leads to it.
    shop.setScrollContainerToCoinsPack(PowerUpModel::POWERUP_SAVE);
    show(shop);
    const Point card{0.4, whereIs("900").y};
    // The page is still moving right after the entry, so the card offers nothing yet. The same
    // touch works a second later.
    EXPECT_EQ(tap(card).id, "");
    run(1);
    const Action offer = tap(card);
    EXPECT_EQ(offer.powerupId, PowerUpModel::POWERUP_SAVE);
    EXPECT_EQ(offer.pack, 8);
    EXPECT_EQ(offer.price, 900);

    // The drag ends on the card and must not buy from it. It brings the next page, whose card at
    // the same spot costs 950.
    EXPECT_EQ(drag(card + Point{0.3, 0}, card).id, "");
    run(1);
    EXPECT_EQ(tap(card).price, 950);

    tap(whereIs("X600"));
    run(1);
    // Touching the count of coins leads to a place where this spot offers nothing, and the touch
    // at the upper left leads back to cards for sale.
    EXPECT_EQ(tap(card).id, "");
    tap({0.22, 0.35});
    run(1);
    EXPECT_EQ(tap(card).price, 250);

    // Replaces what the back button asks for, so the shop can return to a paused game as well as
    // to a menu.
    shop.setBackAction(makeAction({Actions::RESUME}));
    EXPECT_EQ(tap(BACK_BUTTON).id, Actions::RESUME);
}

TEST_F(MenusTest, AWinIsRevealedStepByStep) {
    showResult(3, 1, 18050, true);
    run(2);
    // One sound for the start and one for each of the three stars. The stamp is still to come at
    // this point.
    EXPECT_THAT(sounds, ElementsAre("Star", "Star000", "Star001", "Star002"));
    EXPECT_EQ(pictures(AssetsConst::STAR), 3);
    EXPECT_EQ(pictures(AssetsConst::HIGH_SCORE_STAMP), 0);
    EXPECT_THAT(texts(), ElementsAre("LEVEL: 1", "TIME:", "18.050", "SCORE:", "PERFECT! +TIME BONUS"));

    run(1.2);
    EXPECT_THAT(sounds, Contains("TopMenu_ABC_SFX").Times(2));
    EXPECT_EQ(pictures(AssetsConst::HIGH_SCORE_STAMP), 1);
    EXPECT_THAT(texts(), IsSupersetOf({"TIME SCORE:", "+12500", "12500"}));
    run(1);
    // The bonus of 1950 equals 20000 less the 18050 milliseconds played, and 12500 + 1950 = 14450.
    EXPECT_THAT(texts(), IsSupersetOf({"TIME BONUS:", "+1950", "14450"}));
    run(1);
    // The black sheep doubles the score: 14450 * 2 = 28900. The 29 coins are those that showResult
    // gives along with a high score.
    EXPECT_THAT(texts(), IsSupersetOf({"BLACK SHEEP:", "X2", "28900", "+29 "}));
    run(2);
    // The lines of the reckoning have gone again and only the total stays, so the full reveal
    // takes a little over seven seconds.
    EXPECT_THAT(texts(), ElementsAre("LEVEL: 1", "TIME:", "18.050", "SCORE:", "28900", "PERFECT! +TIME BONUS"));
    EXPECT_EQ(tap({0.71, 0.8}).id, Actions::NEXT_LEVEL);
}

TEST_F(MenusTest, NothingOfAnAbandonedRevealReachesTheNextResult) {
    showResult(3, 1, 18050, true);
    // Left after the first sound, while the stars and the stamp are still due.
    run(0.3);
    hide(*screens.LEVEL_COMPLETE_SCREEN);
    showResult(2, 0, 40, false);
    // Looks every half second for seven seconds, about as long as a full win takes, so a late step
    // of the abandoned one would be seen.
    for (int step = 0; step < 14; ++step) {
        run(0.5);
        EXPECT_EQ(pictures(AssetsConst::STAR) + pictures(AssetsConst::HIGH_SCORE_STAMP), 0);
        EXPECT_THAT(texts(), Not(Contains("+0 ")));
        EXPECT_THAT(texts(), Contains("999"));
    }
    // The single sound is from the abandoned win, so neither its remaining steps nor the lost
    // level added another.
    EXPECT_THAT(sounds, ElementsAre("Star"));
    // 40 milliseconds are filled up to three digits, so the time does not read as 0.40.
    EXPECT_THAT(texts(), Contains("0.040"));
    EXPECT_EQ(pictures(AssetsConst::S_DOG_SAD), 1);
    // The same spot that leads on after a win starts the level again after a loss.
    EXPECT_EQ(tap({0.71, 0.8}).id, Actions::RESET_LEVEL);
}

TEST(LevelCompleteLayout, NoTextRunsIntoAnotherOrOffTheBannerAtAnyShapeOfStage) {
    for (const Point size : {Point{1280, 720}, Point{2400, 1080}, Point{1024, 768}}) {
        Menus menus(size);
        menus.show(*menus.screens.LEVEL_COMPLETE_SCREEN,
                   LevelCompleteScreen::entryVars(calculateLevelResult(2, 0, 100432, 20000)));
        menus.run(0.6);
        // The banner is the last batch in the order of drawing.
        const Rect banner = menus.seen<QuadBatch>().back()->globalBounds();
        std::vector<Rect> taken;
        for (const TextField* field : menus.seen<TextField>()) {
            SCOPED_TRACE(field->text + " at " + std::to_string(size.x));
            Rect ink = field->textBounds();
            ink.x += field->globalBounds().x;
            ink.y += field->globalBounds().y;
            // A text beginning above the banner is free of this limit; any other has to end within
            // the left three quarters of the stage.
            EXPECT_TRUE(ink.y < banner.y || ink.right() < 0.75 * size.x);
            for (const Rect& other : taken) {
                // The outlines of neighbouring lines may touch.
                const Rect shared = ink.intersected(other);
                // With ink 40 high, an overlap of less than 10 passes.
                EXPECT_TRUE(shared.empty() || shared.height < ink.height / 4);
            }
            taken.push_back(ink);
        }
        // Makes sure that all eight texts were there to be compared, since a missing one could not
        // collide with anything.
        EXPECT_EQ(taken.size(), 8U);
    }
}

TEST(ScreenSizes, EveryNumberOnTheLevelButtonsReadsAloneAtEverySize) {
    // A new game asks for 9 black sheep beside the first bonus level's "1"; nine black sheep later, for 18 beside
    // the second one's "2".
    for (const Point size : PLAYERS_SCREENS) {
        for (const int won : {0, 9}) {
            Menus menus(size);
            menus.win(0, won);
            menus.show(*menus.screens.LEVEL_SELECTION_SCREEN);
            const std::vector<const TextField*> fields = menus.seen<TextField>();
            for (auto one = fields.begin(); one != fields.end(); ++one) {
                // Starts after the first of the pair, so each two texts are compared once and none
                // with itself.
                for (auto other = std::next(one); other != fields.end(); ++other) {
                    EXPECT_TRUE(inkOf(**one).intersected(inkOf(**other)).empty())
                        << (*one)->text << " runs into " << (*other)->text << " at " << sizeName(size);
                }
            }
        }
    }
}

TEST(ScreenSizes, TheLevelCompleteButtonsStandUnderTheBannerAndOnTheScreen) {
    for (const Point size : PLAYERS_SCREENS) {
        Menus menus(size);
        menus.show(*menus.screens.LEVEL_COMPLETE_SCREEN,
                   LevelCompleteScreen::entryVars(calculateLevelResult(3, 1, 10000, 20000)));
        const Rect banner = menus.seen<QuadBatch>().back()->globalBounds();
        // The buttons are found by the id of the request they send, which is also their name.
        const Rect restart = boundsOf(menus, Actions::RESET_LEVEL);
        const Rect next = boundsOf(menus, Actions::NEXT_LEVEL);
        for (const Rect& button : {restart, next}) {
            SCOPED_TRACE(sizeName(size));
            EXPECT_FALSE(button.empty());
            // Within half a pixel.
            EXPECT_GT(button.y, banner.bottom() - 0.5);
            EXPECT_LT(button.bottom(), size.y + 0.5);
        }
        // Two missing buttons would not overlap either, so this check relies on both having been
        // found above.
        EXPECT_TRUE(restart.intersected(next).empty()) << sizeName(size);
    }
}

/// Over a lost level, the middle pair of sheep eyes peeps over the first two empty stars, which stand on the banner's
/// top edge. How far down its lower edge reaches, in heights of the banner with its stars, from their top.
double middleEyesAmongTheStars(Point size) {
    Menus menus(size);
    menus.show(*menus.screens.LEVEL_COMPLETE_SCREEN,
               LevelCompleteScreen::entryVars(calculateLevelResult(2, 0, 100432, 20000)));
    const std::vector<const Eye*> eyes = menus.seen<Eye>();
    // The middle pair is the one whose centre is nearest to the middle of the stage, whatever
    // order the eyes are drawn in.
    const auto middle = std::ranges::min_element(
        eyes, {}, [&](const Eye* eye) { return std::abs(eye->globalBounds().center().x - size.x / 2); });
    const Rect banner = menus.seen<QuadBatch>().back()->globalBounds();
    EXPECT_EQ(eyes.size(), 3U);
    // 0 is the banner's upper edge and 1 its lower. With a banner from 200 that is 400 high, eyes
    // ending at 260 give 60 / 400 = 0.15.
    return ((*middle)->globalBounds().bottom() - banner.y) / banner.height;
}

TEST(ScreenSizes, TheSheepEyesOfALostLevelPeepOverItsStarsAsOnAWideScreen) {
    // On a wider stage the banner, half its width, grows taller than the stage; on a narrower one it is lower.
    const double onAWideScreen = middleEyesAmongTheStars({1920, 1080});
    for (const Point size : PLAYERS_SCREENS) {
        // The eyes may reach less far down than on the wide stage, but at most a hundredth of the
        // banner's height further.
        EXPECT_LT(middleEyesAmongTheStars(size), onAWideScreen + 0.01) << sizeName(size);
    }
}

TEST(ScreenSizes, TheShopsBoardLeavesTheBackButtonFree) {
    for (const Point size : PLAYERS_SCREENS) {
        Menus menus(size);
        menus.screens.SHOP_SCREEN->setScrollContainerToCoinsPack(PowerUpModel::POWERUP_JUMP);
        menus.show(*menus.screens.SHOP_SCREEN);
        // Lets the chosen page come to rest, as the cards of a moving page could lie across the
        // board's edge.
        menus.run(1.2);
        const Rect board = boundsOfPicture(menus, AssetsConst::SHOP_BKG_MAIN);
        const Rect back = boundsOfPicture(menus, AssetsConst::S_BACK_BTN);
        ASSERT_FALSE(board.empty());
        ASSERT_FALSE(back.empty());
        EXPECT_TRUE(board.intersected(back).empty()) << sizeName(size);
        // The four cards of the page at rest lie on the board, and the next page's beyond it.
        int cards = 0;
        for (const TextField* price : menus.seen<TextField>()) {
            const Rect ink = inkOf(*price);
            // Prices are the texts made of digits alone, which leaves out the count of coins with
            // its X. The test for an empty text is needed because all_of is true for one.
            const bool isPrice = !price->text.empty() && std::ranges::all_of(price->text, ::isdigit);
            if (const Rect shared = ink.intersected(board); isPrice && !shared.empty()) {
                // The part on the board reaches the price's own right edge, so the board does not
                // cut the number off there.
                EXPECT_EQ(shared.right(), ink.right()) << price->text << " at " << sizeName(size);
                ++cards;
            }
        }
        EXPECT_EQ(cards, 4) << sizeName(size);
    }
}

} // namespace
} // namespace zubble
