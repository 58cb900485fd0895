#pragma once

namespace zubble {

class FrenzyController;
class PlayWorld;
struct StartData;

/// The state from which a try begins: the level model's `StartData`, and what the frenzy, the moving platforms and
/// the breaking platforms keep of their own. All of it needs a loaded level.
class Checkpoint {
public:
    Checkpoint(PlayWorld& world, FrenzyController& frenzy);

    /// Takes the start from the player entity of the level that was just loaded.
    void beginLevel();
    void setToLevelStart();
    /// Makes this moment the checkpoint.
    void save();
    /// Puts the level back, with a reset turn to the checkpoint's view, and starts a new try in the level model.
    void restore();

private:
    void placePlayer() const;
    void bringBackRemovedObjects() const;
    void forgetLastLanding() const;

    PlayWorld& _world;
    FrenzyController& _frenzy;
    StartData& _data;
};

} // namespace zubble
