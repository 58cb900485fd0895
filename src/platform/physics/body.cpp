/*
 * Changes a body's motion or its space while keeping the space's index in step.
 */
#include "platform/physics/body.h"

#include "platform/physics/space.h"

namespace zubble {

void Body::setPosition(glm::dvec2 position) {
    setMotion(position, _velocity);
}

void Body::setVelocity(glm::dvec2 velocity) {
    setMotion(_position, velocity);
}

void Body::setSpace(Space* space) {
    if (space == _space) {
        return;
    }
    // The old space may hold the last other share, so this one keeps the body alive during the
    // move.
    const BodyPtr self = shared_from_this();
    if (_space) {
        _space->remove(*this);
    }
    if (space) {
        space->add(*this);
    }
}

void Body::setMotion(glm::dvec2 position, glm::dvec2 velocity) {
    const bool indexed = _space && _kind != BodyKind::Dynamic;
    // The index finds a body's entry by its position and velocity, so removal must come before
    // either changes.
    if (indexed) {
        _space->_index.remove(*this);
    }
    _position = position;
    _velocity = _kind == BodyKind::Static ? glm::dvec2(0) : velocity;
    if (indexed) {
        _space->_index.add(*this);
    }
}

} // namespace zubble
