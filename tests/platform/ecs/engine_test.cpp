/*
 * Checks how an engine keeps its lists of nodes in step with the components of its entities, and
 * in which order it runs its systems. A recording system adds a sign and a label to a string for
 * each node that comes or goes, and its own name for each update, so one comparison covers both
 * the events and their order.
 */
#include "platform/ecs/engine.h"

#include <gtest/gtest.h>

namespace zubble {
namespace {

struct LabelC {
    std::string text;
};
struct MarkC {};

struct MarkedNode {
    EntityPtr entity;
    std::shared_ptr<LabelC> label;
    std::shared_ptr<MarkC> mark;
    // The components an entity must have to get a node. The entity itself is not listed.
    static constexpr std::tuple FIELDS{&MarkedNode::label, &MarkedNode::mark};
};

struct Recorder : ListIteratingSystem<MarkedNode> {
    // Keeps a reference to the log, which has to outlive the recorder.
    explicit Recorder(std::string& target, std::string tag = {}) : log(target), name(std::move(tag)) {}
    void nodeAdded(MarkedNode& node) override { log += "+" + node.label->text; }
    void nodeRemoved(MarkedNode& node) override { log += "-" + node.label->text; }
    void update(double /*seconds*/) override { log += name; }
    std::string& log;
    std::string name;
};

Entity& addMarked(Engine& engine, const std::string& name) {
    const auto entity = std::make_shared<Entity>(name);
    entity->add(std::make_shared<LabelC>(LabelC{name}));
    entity->add(std::make_shared<MarkC>());
    engine.addEntity(entity);
    // Only the engine still owns the entity now, so the reference is good until it is removed.
    return *entity;
}

TEST(EntityEngine, NodesFollowComponentsAtOnce) {
    Engine engine;
    std::string log;
    Entity& first = addMarked(engine, "a");
    Recorder recorder(log);
    // A new system is told at once of nodes that already exist, hence "+a" first.
    engine.addSystem(recorder, 1);
    addMarked(engine, "b");
    // Replacing a component removes the node with its old label and adds one with the new: "-a+A".
    first.add(std::make_shared<LabelC>(LabelC{"A"}));
    first.remove<MarkC>();
    // The first entity lost its node with its mark, so only "-b" follows. The names are free again
    // afterwards.
    engine.removeAllEntities();
    EXPECT_EQ(log, "+a+b-a+A-A-b");

    addMarked(engine, "a");
    EXPECT_THROW(addMarked(engine, "a"), std::invalid_argument);
}

TEST(EntityEngine, EntitiesMayComeAndGoDuringAWalk) {
    Engine engine;
    for (const char* name : {"a", "b", "c"}) {
        addMarked(engine, name);
    }
    std::string visited;
    engine.getNodeList<MarkedNode>().forEach([&](MarkedNode& node) {
        if (node.entity->name() == "a") {
            engine.removeEntity(*node.entity);
            engine.removeEntity(*engine.getEntityByName("b"));
            addMarked(engine, "d");
        }
        // The node stays readable after its entity has been removed. In the same walk b is skipped
        // and the new d is visited.
        visited += node.label->text;
    });
    EXPECT_EQ(visited, "acd");
    EXPECT_EQ(engine.getNodeList<MarkedNode>().size(), 2U);
}

TEST(EntityEngine, SystemsRunByPriorityUnlessPausedOrGone) {
    Engine engine;
    std::string log;
    Recorder late(log, "c");
    Recorder later(log, "d");
    Recorder early(log, "a");
    auto doomed = std::make_unique<Recorder>(log, "b");
    engine.addSystem(late, 3);
    // Equal priorities run in the order they were added.
    engine.addSystem(later, 3);
    engine.addSystem(early, 1);
    engine.addSystem(*doomed, 2);
    engine.update(0);
    late.paused = true;
    // A destroyed system leaves the engine by itself, so the second update runs only a and d.
    doomed.reset();
    engine.update(0);
    EXPECT_EQ(log, "abcdad");
}

} // namespace
} // namespace zubble
