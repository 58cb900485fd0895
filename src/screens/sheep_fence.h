#pragma once

#include "platform/display/sprite.h"
#include "screens/animateable_image.h"

#include <array>

namespace zubble {

class Settings;

/// The fence in the top right corner of the stage, behind which the gathered sheep appear.
class SheepFence final : public Sprite {
public:
    static constexpr int SLOTS = 4;
    /// Where the sheep of each slot stands, as a share of the fence's width, and the scale that it grows to there.
    static constexpr std::array<double, SLOTS> SLOT_X{0.16, 0.36, 0.57, 0.82};
    static constexpr double SHEEP_SCALE = 1.1;

    explicit SheepFence(Settings& settings);

    /// Grows the sheep of a slot; a negative slot empties the fence at once, and one beyond the last is ignored.
    void setSheepInIndicator(int slot);

private:
    std::array<std::shared_ptr<AnimateableImage>, SLOTS> _sheepVector;
};

} // namespace zubble
