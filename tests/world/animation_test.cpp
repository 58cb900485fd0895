/*
 * Tests how animation runs step through their frames, how the next run and its pause are drawn,
 * and whether the face tables are complete. The stepping is watched through a material that the
 * run shares with the test, the drawing is checked by statistics, and the tables are compared as
 * sets of names.
 */
#include "platform/core/random.h"
#include "world/animation_data.h"
#include "world/animation_sequence.h"
#include "world/face_tables.h"

#include <gmock/gmock.h>

#include <set>

namespace zubble {
namespace {

using testing::ElementsAre;

TEST(AnimationData, APingPongRunTurnsRoundAtEveryReset) {
    const auto material = std::make_shared<Material>();
    // Each frame's horizontal offset equals its index, so the offsets read from the material spell
    // out the order of the frames.
    AnimationData run(std::make_shared<AnimationTextureData>(AnimationTextureData{"sway", {{0, 0}, {1, 0}, {2, 0}}}),
                      material, 1, 12);
    run.reversed = true;
    const auto pass = [&] {
        std::vector<double> shown;
        while (!run.isFinished()) {
            run.setNextFrame();
            shown.push_back(material->uvOffset.x);
        }
        run.reset();
        return shown;
    };
    // The run already stands on frame 0 when it is made, so the first pass steps only to 1 and 2.
    // After a reset a pass includes its own first frame, which is why the turning points 2 and 0
    // appear twice in a row.
    EXPECT_THAT(pass(), ElementsAre(1, 2));
    EXPECT_THAT(pass(), ElementsAre(2, 1, 0));
    EXPECT_THAT(pass(), ElementsAre(0, 1, 2));
}

TEST(AnimationTransformMap, ChoosesByWeightAndPausesWithinTheChosenRange) {
    AnimationTransformMap map;
    map.add("rest", {"blink", 0, 0.5, 1});
    map.add("rest", {"yawn", 1, 4, 3});
    Random random(1);
    int blinks = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        const bool blinked = map.getTargetId("rest", random) == "blink";
        blinks += blinked;
        // The gap belongs to the latest draw, so it is read after getTargetId. Blink allows 0 up
        // to 0.5, and yawn 1 up to 1 + 4 = 5.
        ASSERT_GE(map.getCurrentGap(), blinked ? 0 : 1);
        ASSERT_LT(map.getCurrentGap(), blinked ? 0.5 : 5);
    }
    // Weights 1 and 3 give blink a quarter of 4000 draws, 1000. The standard deviation is about
    // 27, so 100 leaves ample room.
    EXPECT_NEAR(blinks, 1000, 100);
}

TEST(SheepLooks, EveryRunCanBeReachedAndHasAWayOn) {
    for (const SheepLooks& looks : {WHITE_SHEEP_LOOKS, BLACK_SHEEP_LOOKS}) {
        std::set<std::string_view> runs;
        std::set<std::string_view> sources;
        std::set<std::string_view> targets;
        for (const FaceRun& run : looks.runs) {
            runs.insert(run.id);
        }
        for (const FaceTransition& transition : looks.transitions) {
            sources.insert(transition.source);
            targets.insert(transition.target);
        }
        // Equal sets catch faults both ways: a run that no transition leaves, and a transition
        // from a name that is no run.
        EXPECT_EQ(sources, runs);
        EXPECT_EQ(targets, runs);
    }
}

} // namespace
} // namespace zubble
