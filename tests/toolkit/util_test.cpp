/*
 * Covers the text prefix helpers and the ordered container of states. Container tests read the
 * order back as one string of joined ids, so a single comparison shows both content and position.
 */
#include "platform/core/random.h"
#include "toolkit/state/base_state.h"
#include "toolkit/state/mapper.h"
#include "toolkit/util/dictionary_order_wrapper.h"
#include "toolkit/util/utils.h"

#include <gmock/gmock.h>

#include <set>

namespace zubble {
namespace {

using testing::ElementsAre;
using StateMap = DictionaryOrderWrapper<IState>;

std::shared_ptr<IState> state(std::string id) {
    return std::make_shared<ABaseState>(std::move(id));
}

std::string idsOf(const StateMap& states) {
    std::string ids;
    for (const auto iterator = states.crateIterator(); iterator->hasNext();) {
        ids += iterator->next()->id();
    }
    return ids;
}

TEST(Utils, PrefixIsPaddedAndNeverCut) {
    EXPECT_EQ(Utils::createPrefix(7), "007");
    EXPECT_EQ(Utils::createPrefix(1000), "1000");
    EXPECT_EQ(Utils::createPrefix(5, 2), "05");
    // The sign counts as a character, so "-1" needs just one zero to reach the default length of
    // three.
    EXPECT_EQ(Utils::createPrefix(-1), "0-1");
    // The filler is added whole: "5" becomes "ab5", still under four characters, and then "abab5",
    // which is longer than asked.
    EXPECT_EQ(Utils::createPrefix(5, 4, "ab"), "abab5");
}

TEST(Utils, RandomPrefixExcludesTheMaximum) {
    Random random(1);
    std::set<std::string> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(Utils::createRandomPrefix(random, 2, 5));
    }
    // The minimum 2 is included and the maximum 5 is not. With 200 draws each of the three values
    // turns up.
    EXPECT_THAT(seen, ElementsAre("002", "003", "004"));
}

TEST(OrderedMap, KeepsPositionsThroughInsertsAndRemovals) {
    StateMap states;
    EXPECT_EQ(states.pop(), nullptr);
    EXPECT_EQ(states.addObject(state("b")), 0);
    // An index equal to the size is allowed and appends.
    EXPECT_EQ(states.addObjectAt(state("d"), 1), 1);
    EXPECT_EQ(states.addObjectAt(state("a"), 0), 0);
    EXPECT_EQ(states.addObjectAt(state("c"), 2), 2);
    EXPECT_EQ(idsOf(states), "abcd");

    // With four entries the last index is 3, so 4 gives null and removes nothing.
    EXPECT_EQ(states.removeAt(4), nullptr);
    EXPECT_EQ(states.removeAt(1)->id(), "b");
    EXPECT_EQ(states.pop()->id(), "d");
    EXPECT_EQ(states.shift()->id(), "a");
    EXPECT_EQ(states.getObjectById("b"), nullptr);
    EXPECT_EQ(idsOf(states), "c");
}

TEST(OrderedMap, RefusalsChangeNothing) {
    StateMap states;
    states.addObject(state("a"));
    // Returns the new index, so the container then holds two entries with the same id.
    EXPECT_EQ(states.addObject(state("a")), 1) << "allowed without validation";

    states.doValidation = true;
    // Negative results tell the reasons apart: -1 for null, -2 for an id already present, -3 for
    // an object of another kind, -5 for an index outside the range. With two entries, 3 is already
    // too far.
    EXPECT_EQ(states.addObject(nullptr), -1);
    EXPECT_EQ(states.addObject(state("a")), -2);
    EXPECT_EQ(states.addObject(std::make_shared<Mapper>("x", "y")), -3);
    EXPECT_EQ(states.addObjectAt(state("b"), 3), -5);
    EXPECT_EQ(states.addObjectAt(state("b"), -1), -5);
    EXPECT_EQ(idsOf(states), "aa");
}

} // namespace
} // namespace zubble
