/*
 * Checks that misuse of the platform's classes is reported by a message that names the broken
 * rule. The first test runs a table of small misuses; the second breaks a rule from inside a
 * running step and then checks that the space can still be used.
 */
#include "platform/display/geometry.h"
#include "platform/ecs/engine.h"
#include "platform/ecs/entity.h"
#include "platform/physics/space.h"
#include "platform/scene/scene_node.h"
#include "support/broken_contract.h"

#include <cmath>

namespace zubble {
namespace {

// No entity is given this type. Its full name, with the anonymous namespace, is part of the
// expected message.
struct Marker {};

TEST(Contracts, EachMisuseOfThePlatformSaysWhichContractItBroke) {
    // Each entry holds a description, the misuse itself and the words expected of the failure.
    expectEachToBreakItsContract({
        {"an entity asked for a component that it lacks", [] { Entity("stone").require<Marker>(); },
         "stone has no zubble::(anonymous namespace)::Marker"},
        {"an entity that must be in the engine", [] { Engine().entityNamed("player"); }, "no entity is named player"},
        {"a step by a time that is not a number",
         [] {
             Space({0, -1000}, 30).step(std::nan(""));
         },
         "not finite"},
        {"a step back in time",
         [] {
             Space({0, -1000}, 30).step(-1);
         },
         "negative"},
        {"a rectangle round no points", [] { Rect::around({}); }, "Rect::around was given no points"},
        {"a visitor that adds a child",
         [] {
             SceneNode parent;
             parent.addChild(std::make_shared<SceneNode>());
             parent.forEachChild([&](SceneNode&) { parent.addChild(std::make_shared<SceneNode>()); });
         },
         "added or removed a child"},
        {"a visitor that removes a child",
         [] {
             // Two children, so that one is still to be visited when the first removes itself.
             SceneNode parent;
             parent.addChild(std::make_shared<SceneNode>());
             parent.addChild(std::make_shared<SceneNode>());
             parent.forEachChild([](SceneNode& child) { child.removeFromParent(); });
         },
         "added or removed a child"},
    });
}

TEST(Contracts, ASpaceSteppedByItsOwnListenerSaysSoAndStepsOnAfterwards) {
    constexpr CallbackType DOG{1};
    constexpr CallbackType SOLID{2};
    Space space{{0, -1000}, 30};
    const auto dog = std::make_shared<Body>(BodyKind::Dynamic, BodyShape::disc(16));
    dog->callbackType = DOG;
    dog->setPosition({0, 100});
    dog->setSpace(&space);
    const auto cube = std::make_shared<Body>(BodyKind::Static, BodyShape::box(40, 40));
    cube->callbackType = SOLID;
    cube->setSpace(&space);

    Scope scope;
    int landings = 0;
    space.began(InteractionKind::Collision, DOG, SOLID).add(scope, [&](const Contact&) {
        ++landings;
        // Runs while the outer step is still telling its listeners, which is the forbidden case.
        space.step(1.0 / 60);
    });
    // In one second a free fall under 1000 covers 500 units, far more than the 100 between the two
    // centres, so the dog is sure to meet the cube.
    EXPECT_THAT([&] { space.step(1); }, brokenContract("Space::step was called while the same space was stepping"));
    EXPECT_EQ(landings, 1);

    // Without this the listener would step the space again at the next landing.
    scope.reset();
    dog->setPosition({0, 100});
    dog->setVelocity({0, 0});
    // A tenth of a second is a fall of about 5 units, well short of the cube. It shows that the
    // failed step did not leave the space marked as stepping.
    space.step(0.1);
    EXPECT_LT(dog->position().y, 100) << "the space is no longer stepping";
}

} // namespace
} // namespace zubble
