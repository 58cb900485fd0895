#pragma once

#include "model/object_types.h"
#include "platform/physics/body.h"
#include "world/state_components.h"

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace zubble {

class Entity;
class PlayWorld;
class ViewModel;

/// An upright rectangle in physics units.
struct Area {
    glm::dvec2 low{0};
    glm::dvec2 high{0};

    double distanceTo(glm::dvec2 point) const;
};

/// A platform, a sheep or the house, as the current view has it. A stack of breaking platforms is one prop.
struct Prop {
    /// Where it is at the start of a frame, and its speed during that frame.
    struct Pose {
        glm::dvec2 position{0};
        glm::dvec2 velocity{0};
        /// Of a moving platform: 0 at its start, 1 at its end.
        double shareOfWay = 0;
    };

    bool isPlatform() const { return !isSheep(kind) && kind != SubType::SpecialHouse; }
    bool isDeadly() const { return kind == SubType::PlatformCactus || kind == SubType::PlatformProhibited; }

    SubType kind = SubType::None;
    /// Who takes each landing that a stack has left; one entry for anything else.
    std::vector<const Entity*> entities;
    /// Every place that its centre comes to.
    Area range;
    /// A turn may leave the dog behind something, in another set of props until it has come out.
    bool whileVeiled = false;
    bool inTheOpen = false;
};

/// A snapshot of what the dog can meet in the current view, which knows where everything will be in any frame to come.
class Scenery {
public:
    Scenery(const PlayWorld& world, double frameSeconds);

    const std::vector<Prop>& props() const { return _props; }
    Prop::Pose poseOf(int prop, int frame) const;
    /// At least the props that a dog at this place could touch within a frame.
    std::span<const int> propsNear(glm::dvec2 position) const;

    /// Whether a dog at this place is still behind what the last turn put before it.
    bool veils(glm::dvec2 position) const;

private:
    /// A moving platform's poses are worked out as they are asked for.
    struct Track {
        std::vector<Prop::Pose> poses;
        bool moves = false;
        MovingDataC run;
        glm::dvec3 position{0};
    };

    void addSet(const PlayWorld& world, const ViewModel& set, bool Prop::*presence);
    void addProp(std::vector<const Entity*> entities, bool Prop::*presence);
    void findVeil(const PlayWorld& world);
    void buildGrid();
    void extend(Track& track) const;

    const ViewModel& _view;
    double _frameSeconds;
    std::vector<Prop> _props;
    mutable std::vector<Track> _tracks;
    std::vector<Area> _veil;

    glm::dvec2 _gridOrigin{0};
    glm::ivec2 _gridSize{0};
    std::vector<std::vector<int>> _grid;
};

} // namespace zubble
