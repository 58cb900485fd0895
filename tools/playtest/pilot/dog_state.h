#pragma once

#include "model/settings.h"
#include "platform/physics/space.h"

#include <glm/vec2.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace zubble {

/// The linear stop that follows the release of a steering button.
struct SlowDown {
    double speed = 0;
    double spin = 0;
    /// 0 when there is none.
    double seconds = 0;
    double elapsed = 0;
};

/// The dog at one moment of a flight that is only imagined. Physics units throughout.
struct DogState {
    static constexpr int NONE = -1;
    struct Touch {
        int prop = NONE;
        BoxFace face = BoxFace::Top;
    };

    /// The height to which its centre rises on this bounce, or would on the next.
    double apex() const { return position.y + velocity.y * velocity.y / (2 * -Settings::gravity.y); }
    bool inFrenzy() const { return frenzyLeft > 0; }

    glm::dvec2 position{0};
    glm::dvec2 velocity{0};
    double spin = 0;
    /// The button that is held: -1, 0 or +1.
    int steering = 0;
    SlowDown slowDown;
    /// Seconds of the frenzy that is running, or that ran last, which go on falling below 0 while its bottle refills.
    /// -infinity once the bottle has refilled, or before the first frenzy: then a bottle starts one.
    double frenzyLeft = -INFINITY;
    bool veiled = true;
    /// The platforms that it leans on; a corner at a seam makes three.
    std::array<Touch, 3> touches;

    /// Frames since the scenery's snapshot.
    int frame = 0;
    /// How many of the leg's intentions are done.
    int progress = 0;
    /// A bit for each of the leg's sheep, which may be met ahead of their turn.
    unsigned sheepTaken = 0;

    /// The prop of the last landing, and where it then was.
    int landedProp = NONE;
    glm::dvec2 landedAt{0};
    /// Height gained by rubbing against sides since then.
    double climbed = 0;
    /// The newest of its landings on breaking platforms, in the simulator's list.
    int wear = NONE;
    std::uint32_t wearHash = 0;

    /// Seconds that a player would give to be spared the fiddly parts of this flight.
    double effort = 0;
    /// The first thing it has done that a player could not count on doing; empty when there is none.
    std::string_view risk;
    glm::dvec2 riskPlace{0};
};

} // namespace zubble
