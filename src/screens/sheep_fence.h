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

    explicit SheepFence(Settings& settings);

    /// Grows the sheep of a slot; a negative slot empties the fence at once, and one beyond the last is ignored.
    void setSheepInIndicator(int slot);

private:
    std::array<std::shared_ptr<AnimateableImage>, SLOTS> _sheepVector;
};

} // namespace zubble
