#pragma once

#include "play/standing.h"
#include "play/view_model.h"

namespace zubble {

class Engine;
class Entity;
class Settings;
class ViewManager;

/// Flattens the level for each view: of every cell of the view's plane, the object nearest the camera takes part in
/// the physics. Walls are never solid, but keep out what lies behind them.
class ViewProjection {
public:
    /// Reads from `standing` whether the dog is behind a wall, and records in it which view's objects are in the space.
    ViewProjection(const Settings& settings, Engine& engine, ViewManager& viewManager, Standing& standing)
        : _settings(settings), _engine(engine), _viewManager(viewManager), _standing(standing) {}

    /// Chooses the objects of all four views, gives them their bodies and lowers the game's `lowestY`. Call it once
    /// for a level, after its entities exist. Objects that move or break later are filtered at each switch, not here.
    void setupClosestObjectsMap();

    /// Makes the space hold this view's objects, and no other body of the level but the dog's. The view is the
    /// current one or its opposite: the bodies always stand where the current view's camera shows them.
    void updatePhysicsWorldObjectsCommand(const ViewModel& view);

    /// Makes the nearest unbroken platform of each of the view's stacks solid.
    void updatePhysicsLifeLimitObjects(const ViewModel& view);
    /// The same for one cell, as named in a broken platform's `WorldBodyData`. Nothing for a cell without a stack.
    void updatePhysicsLifeLimitObjectsByKey(const ViewModel& view, const CellKey& key);

    /// Shows or hides the faces that look at a view's camera, apart from those of broken platforms.
    void setVisibilityOfFaces(ViewId view, bool visible);

private:
    void setupPhysicsInClosestObjects(const std::vector<std::string>& ids);
    void takeWorldOutOfSpace();
    void putIntoSpace(const Entity& entity) const;

    const Settings& _settings;
    Engine& _engine;
    ViewManager& _viewManager;
    Standing& _standing;
};

} // namespace zubble
