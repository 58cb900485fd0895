#pragma once

#include "platform/ecs/engine.h"

#include <string_view>

namespace zubble {

class Settings;
struct Player;

/// Slows the dog down while it is not steered, and watches for its fall out of the level: below the level's lowest
/// object, and below the place where the try began.
class PLayerCollisionSystem final : public System {
public:
    PLayerCollisionSystem(Settings& settings, const Player& player) : _settings(settings), _player(player) {}

    void update(double seconds) override;
    /// Arms the fall's warning and its reset again. Call it with the dog at the place where the try begins.
    void reset();
    void setHighJump() const;

    /// Sent once a try, with the reason for the reset.
    Signal<std::string_view> resetSignal;

private:
    void warnOfFall();
    void damp(double seconds) const;
    /// Of the dog, in world units.
    double height() const;

    Settings& _settings;
    const Player& _player;
    bool _warningGiven = false;
    bool _resetSent = false;
    double _tryStartY = 0;
};

} // namespace zubble
