#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>

namespace zubble {

class Space;

enum class BodyKind {
    /// Never moves by itself.
    Static,
    /// Moves at its velocity and is not pushed by anything.
    Kinematic,
    /// Falls, bounces and spins. Always a disc; dynamic bodies pass through each other.
    Dynamic,
};

/// A disc or an axis-aligned box, centred on its body.
struct BodyShape {
    /// Half the box's edges; zero for a disc.
    glm::dvec2 halfSize{0};
    /// The disc's radius; zero for a box.
    double radius = 0;

    static BodyShape disc(double radius) { return {.radius = radius}; }
    static BodyShape box(double width, double height) { return {.halfSize = {width / 2, height / 2}}; }
};

struct PhysicsMaterial {
    double elasticity = 0;
    double friction = 1;
};

/// Says which contact listeners hear of a body. The values are the game's to define.
enum class CallbackType : std::uint8_t { None = 0 };

/// Base of whatever a game attaches to its bodies.
struct BodyUserData {
    virtual ~BodyUserData() = default;
};

/// One object of the 2D physics, y up. Always held by a `std::shared_ptr`; a space shares it while it is inside.
class Body : public std::enable_shared_from_this<Body> {
public:
    Body(BodyKind kind, BodyShape shape) : _kind(kind), _shape(shape) {}
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    BodyKind kind() const { return _kind; }
    const BodyShape& shape() const { return _shape; }

    const glm::dvec2& position() const { return _position; }
    void setPosition(glm::dvec2 position);

    /// Units a second. It is kept while the body is in no space.
    const glm::dvec2& velocity() const { return _velocity; }
    void setVelocity(glm::dvec2 velocity);

    /// Rises with every entry into a space. Bodies that tie in a query or a contact are taken in this order.
    std::uint64_t arrival() const { return _arrival; }

    Space* space() const { return _space; }
    /// Puts the body into a space, or takes it out for null. Allowed inside contact listeners.
    void setSpace(Space* space);

    /// Radians and radians a second, counter-clockwise. Only dynamic bodies turn.
    double rotation = 0;
    double angularVelocity = 0;

    /// A sensor reports that a dynamic body touches it, and stops nothing.
    bool sensor = false;
    CallbackType callbackType = CallbackType::None;
    PhysicsMaterial material;
    std::unique_ptr<BodyUserData> userData;

private:
    friend class Space;
    friend class BodyIndex;

    void setMotion(glm::dvec2 position, glm::dvec2 velocity);

    BodyKind _kind;
    BodyShape _shape;
    glm::dvec2 _position{0};
    glm::dvec2 _velocity{0};
    Space* _space = nullptr;
    /// The body's place in its space's list.
    std::size_t _slot = 0;
    std::uint64_t _arrival = 0;
};

using BodyPtr = std::shared_ptr<Body>;

} // namespace zubble
