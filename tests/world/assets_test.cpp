/*
 * Checks what GameAssetsManager makes of the game's pictures, fonts and models, both as shipped
 * and after a file has been broken, moved away or rewritten. TestAssets sets up a manager for a
 * stage size, and its loadAll and run carry the loading forward. CopiedAssets puts such a manager
 * on a temporary copy and notes its announcements in order. The failure tests capture standard
 * error and check how many lines were written as well as what was announced.
 */
#include "platform/storage/temp_folder.h"
#include "support/test_assets.h"
#include "toolkit/util/utils.h"
#include "world/assets_const.h"
#include "world/gpu2d_creator.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zubble {
namespace {

namespace fs = std::filesystem;
using namespace AssetsConst;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The two stages lead to different folders, 1x for the large one and 05x for the small one. Tests
// that damage files under 1x therefore depend on the large stage.
constexpr glm::dvec2 LARGE_STAGE{1920, 1080};
constexpr glm::dvec2 SMALL_STAGE{960, 540};

std::vector<std::string> interfacePictures() {
    std::vector<std::string> names;
    for (const Name name : {S_BUTTON_PADLOCK,
                            S_PAUSE_BTN,
                            S_PLAY_BTN,
                            S_AGAIN_BTN,
                            S_MENU_BTN,
                            S_ARROW_RIGHT_BTN,
                            S_ARROW_LEFT_BTN,
                            S_NEXT_BTN,
                            S_BACK_BTN,
                            S_SOUND_ON_BTN,
                            S_SOUND_OFF_BTN,
                            S_MUSIC_ON_BTN,
                            S_MUSIC_OFF_BTN,
                            POWERUP_MAIN,
                            POWERUP_SHOP,
                            S_BKG_LAYER_0,
                            S_GAME_LOGO,
                            S_STAR_BEAM,
                            S_DOG_SAD,
                            LEVEL_COMPLETE_BLACK_SHEEP,
                            STAR,
                            STAR_EMPTY,
                            BANNER_BKG,
                            HIGH_SCORE_STAMP,
                            COIN,
                            S_SHEEP_BLACK,
                            POWERUP_JUMP,
                            POWERUP_SAVE,
                            POWERUP_TELEPORT,
                            POWERUP_HINT,
                            SHOP_BKG_MAIN,
                            SHOP_BKG_BUTTON_SELECT,
                            SHOP_PRIZE_BKG,
                            S_FENCE,
                            S_FENCE_GHOST,
                            S_SHEEP_0,
                            S_SHEEP_1,
                            S_SHEEP_2,
                            S_SHEEP_3,
                            HINT_HAND_INDICATPR,
                            HINT_BKG,
                            HINT_SHEEPS,
                            HINT_PHONE,
                            HINT_HANDRIGHT,
                            HINT_HANDLEFT,
                            HINT_LOSE_ENERGY,
                            HINT_GO_TO_YELLOW,
                            HINT_FRENZY_BEGIN,
                            HIGH_PLUSONE}) {
        names.emplace_back(name);
    }
    // Tiles are numbered from 0, while prize packs and worlds are numbered from 1.
    for (int tile = 0; tile < 6; ++tile) {
        names.push_back(std::string(S_WORLD_BTN) + "_" + Utils::createPrefix(tile));
    }
    for (int pack = 1; pack <= 4; ++pack) {
        names.push_back(std::string(SHOP_BKG_BUTTON_PRIZE) + Utils::createPrefix(pack));
    }
    for (int world = 1; world <= 3; ++world) {
        // The button's background ends in the plain number, whereas the hills and clouds carry the
        // world's number in front, in the form that createPrefix gives.
        names.push_back(std::string(S_BUTTON_BKG) + std::to_string(world));
        for (const Name hills : {S_WORLD_BKG_1, S_WORLD_BKG_2, S_WORLD_BKG_3}) {
            names.push_back(Utils::createPrefix(world).append(hills));
        }
        // The bound is inclusive, so each world has S_CLOUD_NUM + 1 cloud pictures.
        for (int cloud = 0; cloud <= S_CLOUD_NUM; ++cloud) {
            names.push_back(Utils::createPrefix(world).append(S_CLOUD_0) + Utils::createPrefix(cloud));
        }
    }
    return names;
}

TEST(ShippedAssets, BothFoldersHoldEveryPictureOfTheInterface) {
    for (const glm::dvec2 stage : {LARGE_STAGE, SMALL_STAGE}) {
        SCOPED_TRACE(stage.x);
        // The manager is made anew for each stage, because the stage decides which folder it
        // reads.
        TestAssets game(stage);
        game.loadAll();
        for (const std::string& name : interfacePictures()) {
            EXPECT_TRUE(game.assets.getTexture(name)) << name;
        }
        // A stranger that began with a clip's prefix would become one of its frames.
        for (const Name clip : {S_DOG_ANIM, S_SHEEP_EYE, FRENZY_INDICATOR, HINT_FRENZY_END}) {
            const std::vector<SubTexturePtr> frames = game.assets.getVisualContents(clip);
            EXPECT_GE(frames.size(), 2) << clip;
            // Some prefixes already end in an underscore and the others get one here, so that both
            // kinds lead to the frames' full names.
            const std::string stem = std::string(clip) + (clip.ends_with('_') ? "" : "_");
            for (int index = 0; index < std::ssize(frames); ++index) {
                // Each frame must be the picture whose name carries its index, so a gap in the
                // numbers, a wrong order or a stranger among the frames shows up here.
                EXPECT_EQ(frames[index], game.assets.getTexture(stem + Utils::createPrefix(index))) << clip << index;
            }
        }
        EXPECT_TRUE(game.assets.getFont());
        EXPECT_TRUE(game.assets.dogHouse());
    }
    // The splash screen is loaded by a static function straight from the data folder, so it
    // depends on no stage and is checked once.
    EXPECT_GT(GameAssetsManager::loadSplashScreen(TestAssets::SHIPPED_DATA)->width(), 0);
}

TEST(Assets, TheLargerShareOfTheScreenChoosesTheFolder) {
    // Against 1920 by 1080, a width of 1152 and a height of 648 are each a share of exactly 0.6,
    // and either alone is enough for 1x. At 1138 by 640 both shares are about 0.593, which still
    // gives 05x.
    const std::pair<glm::dvec2, const char*> cases[] = {
        {{4000, 2000}, "1x"}, {{1152, 400}, "1x"}, {{800, 648}, "1x"}, {{1138, 640}, "05x"}, {SMALL_STAGE, "05x"}};
    for (const auto& [stage, folder] : cases) {
        TestAssets game(stage);
        game.loadAll();
        EXPECT_EQ(game.assets.getTexture(COIN)->texture->file.parent_path().filename(), folder) << stage.x;
    }
}

/// A manager on a copy of the shipped assets, and what it has announced.
struct CopiedAssets {
    // The order of the members matters: the folder must exist before the manager is given its
    // path, and the scope, declared last, is destroyed before the list that the listeners write
    // to.
    TempFolder data;
    TestAssets game{LARGE_STAGE, data.path()};
    std::vector<std::string> heard;
    Scope scope;

    // The listeners capture this object's address, so it must stay where it was made. The files
    // are copied in here, after the manager's construction, and so must be in place before a test
    // starts any loading.
    CopiedAssets() {
        fs::copy(fs::path(TestAssets::SHIPPED_DATA) / "assets", data.path() / "assets", fs::copy_options::recursive);
        game.assets.basicsAssetsReady.add(scope, [this] { heard.push_back("basics"); });
        game.assets.basicsAssetsFailed.add(scope, [this] { heard.push_back("no basics"); });
        game.assets.worldAssetsReady.add(scope, [this] { heard.push_back("world"); });
        game.assets.worldAssetsFailed.add(scope, [this] { heard.push_back("no world"); });
    }
};

TEST(Assets, ABrokenBasicFileIsReportedAndEndsTheFirstStage) {
    CopiedAssets copy;
    copy.data.write("assets/1x/s_basicAssets_1.png", "no picture");
    // Only one capture of standard error can be active at a time, so each of these needs its
    // GetCapturedStderr before the next one starts.
    CaptureStderr();
    copy.game.assets.initializeBasicAssets();
    copy.game.run(1);
    EXPECT_THAT(GetCapturedStderr(), AllOf(MatchesRegex("[^\n]*\n"), HasSubstr("s_basicAssets_1.png")));
    // The exact list also shows that no world is announced, neither as ready nor as failed, once
    // the basics have failed.
    EXPECT_THAT(copy.heard, ElementsAre("no basics"));
}

TEST(Assets, AFailedWorldIsReportedAndLoadedByALaterTry) {
    for (const std::string name : {"dogHouse6.DAE", "001_dogHouse_000.jpg", "1x/000_world_0.xml", "1x/000_world_0.jpg",
                                   "1x/000_background_0.png"}) {
        SCOPED_TRACE(name);
        // A new copy for each file keeps one case's failure and later recovery out of the next.
        CopiedAssets copy;
        const fs::path file = copy.data.path() / "assets" / name;
        // The file is moved out of the assets but stays in the same temporary folder, so it can be
        // put back unchanged for the second half of the test.
        fs::rename(file, copy.data.path() / "aside");
        CaptureStderr();
        copy.game.loadAll();
        EXPECT_THAT(GetCapturedStderr(), AllOf(MatchesRegex("[^\n]*\n"), HasSubstr(name)));

        fs::rename(copy.data.path() / "aside", file);
        // Asking twice before anything runs must announce nothing yet, neither a success nor
        // another failure.
        copy.game.assets.initialize(0);
        copy.game.assets.initialize(0);
        EXPECT_THAT(copy.heard, ElementsAre("basics", "no world")) << "the backdrop is still on its way";
        copy.game.run(0.1);
        copy.game.assets.initialize(0);
        // Three requests since the file came back have led to two announcements of the world in
        // all, and no second failure.
        EXPECT_THAT(copy.heard, ElementsAre("basics", "no world", "world", "world"));
    }
}

TEST(Assets, AFrameOutsideItsPictureIsRefusedInOneLine) {
    // The world's descriptor measures its picture as 2048 pixels square, whatever its size; the interface's sheets
    // are 2048 pixels square.
    const struct {
        const char* file;
        const char* heard;
    } CASES[] = {{"1x/000_world_0.xml", "no world"}, {"1x/s_basicAssets_1.xml", "no basics"}};
    for (const auto& [file, heard] : CASES) {
        SCOPED_TRACE(file);
        CopiedAssets copy;
        // This replaces the whole descriptor with one frame that spans 2000 to 2064, which is 16
        // pixels past the edge at 2048.
        copy.data.write(fs::path("assets") / file,
                        R"(<Atlas><SubTexture name="tile" x="2000" y="0" width="64" height="64"/></Atlas>)");
        CaptureStderr();
        copy.game.loadAll();
        EXPECT_THAT(GetCapturedStderr(),
                    MatchesRegex(fmt::format("[^\n]*{}: [^\n]* at 2000, 0 reaches outside the picture\n", file)));
        // The list is searched and not compared whole, because the basics may be announced before
        // the world fails.
        EXPECT_THAT(copy.heard, testing::Contains(heard));
    }
}

TEST(Assets, MissingFramesGiveSomethingBlankAndOneLineForEachFileThatLacksThem) {
    CopiedAssets copy;
    // The rewritten descriptor holds a single frame, so the world lacks whatever else is asked of
    // it.
    const fs::path worldAtlas =
        copy.data.write("assets/1x/000_world_0.xml",
                        R"(<Atlas><SubTexture name="tile" x="1024" y="512" width="256" height="128"/></Atlas>)");
    copy.game.loadAll();
    const GameAssetsManager& assets = copy.game.assets;
    // Pixels become shares of 2048: 1024 gives 0.5, 512 gives 0.25, 256 gives 0.125 and 128 gives
    // 0.0625.
    EXPECT_EQ(assets.getRectangle("tile"), (Rect{0.5, 0.25, 0.125, 0.0625}));

    // Capturing starts after the loading, so that only lines caused by the lookups below are
    // counted.
    CaptureStderr();
    // The second round asks for the same names again, yet the report still speaks of 42 and 2
    // frames: a repeated name counts once.
    for (int time = 0; time < 2; ++time) {
        for (int frame = 0; frame < 42; ++frame) {
            EXPECT_FALSE(assets.getFrameMaterial(fmt::format("lost_tile_{}", frame)).texture);
        }
        EXPECT_GT(Gpu2dCreator(assets).getImage("lost_picture")->width(), 0);
        // A clip that is missing still has one frame, so code that plays it never meets an empty
        // clip.
        EXPECT_EQ(Gpu2dCreator(assets).getMovieClip("lost_clip")->numFrames(), 1);
    }
    copy.game.run(0.1);
    // This name is new but comes after the report on the same descriptor, and it must not add a
    // line of its own; the match for exactly two lines below depends on that.
    EXPECT_FALSE(assets.getFrameMaterial("lost_later").texture);
    copy.game.run(0.1);
    const std::string lines = GetCapturedStderr();
    EXPECT_THAT(lines, MatchesRegex("[^\n]+\n[^\n]+\n"));
    // Three names are quoted and the others only counted: 42 - 3 = 39.
    EXPECT_THAT(lines,
                HasSubstr(worldAtlas.string() + ": lacks at least 42 frames that the game asks for: "
                                                "\"lost_tile_0\", \"lost_tile_1\", \"lost_tile_2\" and 39 more\n"));
    // The missing picture and clip are charged to the folder, unlike the tiles, which are charged
    // to the world's descriptor.
    EXPECT_THAT(lines,
                HasSubstr((copy.data.path() / "assets/1x").string() +
                          ": lacks at least 2 frames that the game asks for: \"lost_picture\", \"lost_clip\"\n"));
}

} // namespace
} // namespace zubble
