#pragma once

#include "model/settings.h"
#include "play/view_model.h"
#include "world/display_components.h"
#include "world/physics_components.h"

namespace zubble {

/// The dog's components. They are made once and join the player entity of every level.
struct Player {
    Body& body() const { return *physics->body; }
    /// There is one only while a level is loaded.
    SceneNode& mesh() const { return *display->displayableContainer; }

    /// The world coordinate on the current view's depth axis, in world units.
    double depth() const { return physics->z * Settings::scaleFactorToUnit; }
    void setDepth(double depth) const { physics->z = depth * Settings::scaleFactorToPhys; }
    glm::dvec3 worldPosition(const ViewModel& currentView) const {
        return currentView.toWorld(body().position(), depth());
    }

    void setHorizontalSpeed(double speed) const { body().setVelocity({speed, body().velocity().y}); }
    void setVerticalSpeed(double speed) const { body().setVelocity({body().velocity().x, speed}); }

    const std::shared_ptr<PlayerPhysC> physics = std::make_shared<PlayerPhysC>();
    const std::shared_ptr<DisplayC> display = std::make_shared<DisplayC>();
    const std::shared_ptr<RotC> rotation = std::make_shared<RotC>();
};

} // namespace zubble
