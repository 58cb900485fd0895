/*
 * Checks the ways from a physics body to its entity and components when a link is missing. Some
 * lookups must break a contract with a message that says what was wrong, and others must return
 * null for the same kinds of body. Owned supplies a body made by the factory and tied to a bare
 * entity, while the remaining bodies are built by hand without the factory's data.
 */
#include "support/broken_contract.h"
#include "world/display_components.h"
#include "world/game_object_factory.h"
#include "world/jorvel.h"

namespace zubble {
namespace {

// It shares the base class but not the type that the factory attaches, so a lookup that only
// tested for the presence of user data would take it for the real thing.
struct OtherData final : BodyUserData {};

/// A body as the factory makes it, given to an entity of that name with these components.
struct Owned {
    EntityPtr entity;
    BodyPtr body = GameObjectFactory::getPhysicsBody(ObjectType::Platform);

    // The entity starts with neither a component nor a display, so a test adds just what it needs.
    explicit Owned(std::string name) : entity(std::make_shared<Entity>(std::move(name))) {
        WorldBodyData::of(*body).entity = entity;
    }
};

TEST(Contracts, AWayFromABodyToItsEntitySaysWhichContractABadBodyBroke) {
    expectEachToBreakItsContract({
        {"a body without user data", [] { WorldBodyData::of(Body(BodyKind::Static, BodyShape::box(40, 40))); },
         "a body that the game object factory did not make"},
        {"a body with another kind of user data",
         [] {
             Body body(BodyKind::Static, BodyShape::box(40, 40));
             body.userData = std::make_unique<OtherData>();
             WorldBodyData::of(body);
         },
         "a body that the game object factory did not make"},
        {"a body whose entity is gone",
         [] {
             Owned owned("p_b_0_0_0");
             // The body's link does not keep the entity alive: once this pointer is reset, the
             // body has no entity, although its user data is still of the right kind.
             owned.entity.reset();
             Jorvel::entityOf(*owned.body);
         },
         "a body whose entity must exist has none"},
        {"a component that the entity lacks", [] { Jorvel::componentOf<TypeC>(*Owned("p_b_1_0_0").body); },
         "p_b_1_0_0 has no zubble::TypeC"},
        {"an entity without a display", [] { Jorvel::displayOf(*Owned("p_b_2_0_0").body); },
         "p_b_2_0_0 has no display"},
    });
}

TEST(Contracts, TheLookupsThatMayFindNothingStillGiveNull) {
    Owned owned("p_b_0_0_0");
    // Here the entity exists and only the component is missing; the next two cases have a body
    // without user data and one with a foreign kind.
    EXPECT_EQ(Jorvel::getTypeComponentFromBody(*owned.body), nullptr);
    EXPECT_EQ(Jorvel::getEntityFromBody(Body(BodyKind::Static, BodyShape::box(40, 40))), nullptr);

    Body foreign(BodyKind::Static, BodyShape::box(40, 40));
    foreign.userData = std::make_unique<OtherData>();
    EXPECT_EQ(Jorvel::getEntityFromBody(foreign), nullptr);

    owned.entity->add(std::make_shared<TypeC>());
    // Once the component is there, the strict lookup succeeds too. Comparing addresses shows that
    // it gives the entity's own component and not a copy.
    EXPECT_EQ(&Jorvel::componentOf<TypeC>(*owned.body), owned.entity->get<TypeC>());
}

} // namespace
} // namespace zubble
