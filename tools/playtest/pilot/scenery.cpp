/*
 * Takes stock of the platforms, sheep and house that one view of a level offers, and answers where
 * each of them is in a later frame. The constructor gathers the props first and then derives the
 * veil and the grid from them, so that order is fixed. A prop and its track share one index. A
 * lookup goes from a place to a grid cell, from the cell to prop indices, and from an index and a
 * frame to a pose.
 */
#include "playtest/pilot/scenery.h"

#include "model/game_main_model.h"
#include "platform/physics/space.h"
#include "play/play_world.h"
#include "world/jorvel.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace zubble {

namespace {

constexpr double CUBE = Settings::unitWidthScaled;
/// Half a cube, the dog, and the longest way that it falls in a slow frame.
constexpr double NEIGHBOURHOOD = CUBE / 2 + Settings::playerRadius + 50;

Area areaOf(const Body& box) {
    return {box.position() - box.shape().halfSize, box.position() + box.shape().halfSize};
}

Body& bodyOf(const Entity& entity) {
    return *entity.get<WorldPhysC>()->body;
}

} // namespace

double Area::distanceTo(glm::dvec2 point) const {
    return glm::distance(point, glm::clamp(point, low, high));
}

Scenery::Scenery(const PlayWorld& world, double frameSeconds)
    : _view(world.viewManager.currentViewModel()), _frameSeconds(frameSeconds) {
    const Standing& standing = world.standing;
    // A hidden dog meets the props of the opposite view until it comes out. Otherwise both calls
    // below read the same view, and `addProp` merges what they share.
    const bool seesFarSide =
        standing.isPlayerBehindWall || (standing.isPlayerBehindBox && !standing.isPlayerBetweenObjects);
    addSet(world, seesFarSide ? *_view.opposite : _view, &Prop::whileVeiled);
    addSet(world, _view, &Prop::inTheOpen);
    // Needs the presence flags from both sets, so it must come after them.
    findVeil(world);
    buildGrid();
}

// Frames may be asked for in any order: a mover's track grows up to the wanted frame and keeps the
// earlier poses. The result is a copy, because later growth may move the vector's contents.
Prop::Pose Scenery::poseOf(int prop, int frame) const {
    Track& track = _tracks[prop];
    if (!track.moves) {
        return track.poses.front();
    }
    while (std::ssize(track.poses) <= frame) {
        extend(track);
    }
    return track.poses[frame];
}

std::span<const int> Scenery::propsNear(glm::dvec2 position) const {
    // Rounds down before the conversion, which alone would cut towards zero: -0.4 must become cell
    // -1, off the grid, and not cell 0.
    const glm::ivec2 cell = glm::floor((position - _gridOrigin) / CUBE);
    if (cell.x < 0 || cell.y < 0 || cell.x >= _gridSize.x || cell.y >= _gridSize.y) {
        return {};
    }
    return _grid[cell.y * _gridSize.x + cell.x];
}

// The disc must reach more than one unit into an area to count as hidden, so a dog that merely
// grazes its edge is already out.
bool Scenery::veils(glm::dvec2 position) const {
    return std::ranges::any_of(
        _veil, [&](const Area& area) { return area.distanceTo(position) < Settings::playerRadius - 1; });
}

void Scenery::addSet(const PlayWorld& world, const ViewModel& set, bool Prop::*presence) {
    // What is there now is told by the space; what will be there later, by the view's lists.
    const bool now = presence == &Prop::whileVeiled;
    for (const std::string& id : set.closestObjectsIds) {
        const Entity& entity = *world.engine.getEntityByName(id);
        const Body& body = bodyOf(entity);
        const bool there = now ? body.space() && body.callbackType != CallbackType::None
                               : !Jorvel::getDisplayComponent(entity)->removed && !set.excludedObjectsIds.contains(id);
        if (there && entity.get<TypeC>()->type != ObjectType::Wall) {
            addProp({&entity}, presence);
        }
    }
    for (const auto& [cell, stack] : set.coverObjectIds) {
        // A near platform with two lives before a far one with one life gives near, near, far, so
        // entry n takes landing n, counted from 0. Lives below zero count as none, and a stack
        // without lives makes no prop.
        std::vector<const Entity*> landings;
        // Nearest first. A reversed view would do, but not every compiler of ours takes one with this library.
        for (auto id = stack.rbegin(); id != stack.rend(); ++id) { // NOLINT(modernize-loop-convert)
            const Entity* entity = world.engine.getEntityByName(*id);
            landings.insert(landings.end(), std::max(entity->get<CurrentLifeC>()->currentLives, 0), entity);
        }
        if (!landings.empty() && (!now || bodyOf(*landings.front()).space())) {
            addProp(std::move(landings), presence);
        }
    }
}

void Scenery::addProp(std::vector<const Entity*> entities, bool Prop::*presence) {
    // Both sets may list the same prop. It is known by its whole list of entities and then only
    // gains the second flag, which keeps props and tracks in step.
    if (const auto known = std::ranges::find(_props, entities, &Prop::entities); known != _props.end()) {
        (*known).*presence = true;
        return;
    }
    const Entity& entity = *entities.front();
    Track& track = _tracks.emplace_back(Track{.position = toVector(*entity.get<PosC>())});
    const glm::dvec2 place = _view.toPhysics(track.position);
    Area range{place, place};
    if (const auto* run = entity.get<MovingDataC>()) {
        track.moves = true;
        track.run = *run;
        const glm::dvec2 start = _view.toPhysics(run->start);
        const glm::dvec2 end = _view.toPhysics(run->end);
        // The start may lie right of or above the end, so the corners are sorted for each axis.
        range = {glm::min(start, end), glm::max(start, end)};
    } else {
        track.poses.push_back({place});
    }
    _props.emplace_back(Prop{entity.get<TypeC>()->subType, std::move(entities), range}).*presence = true;
}

void Scenery::findVeil(const PlayWorld& world) {
    if (world.standing.isPlayerBehindWall) {
        for (const BodyPtr& body : world.settings.space->bodies()) {
            if (body->kind() == BodyKind::Static) {
                _veil.push_back(areaOf(*body));
            }
        }
        return;
    }
    // The platforms that the turn put over the dog are out of the space until it has left their column.
    const double dogX = world.player.body().position().x;
    for (const Prop& prop : _props) {
        if (prop.isPlatform() && !prop.whileVeiled && std::abs(prop.range.low.x - dogX) < CUBE) {
            _veil.push_back({prop.range.low - CUBE / 2, prop.range.high + CUBE / 2});
        }
    }
}

void Scenery::buildGrid() {
    // Starts as a point at the origin, so the grid has cells even without props.
    Area whole;
    for (const Prop& prop : _props) {
        whole = {glm::min(whole.low, prop.range.low), glm::max(whole.high, prop.range.high)};
    }
    // The extra cube keeps every point that `cellOf` gets here positive, where cutting towards
    // zero is the same as rounding down.
    _gridOrigin = whole.low - NEIGHBOURHOOD - CUBE;
    const auto cellOf = [this](glm::dvec2 point) { return glm::ivec2((point - _gridOrigin) / CUBE); };
    _gridSize = cellOf(whole.high + NEIGHBOURHOOD) + 1;
    _grid.resize(static_cast<std::size_t>(_gridSize.x) * _gridSize.y);

    // Each prop is entered in every cell from which it could be touched, so `propsNear` needs to
    // read just one cell.
    for (int index = 0; index < std::ssize(_props); ++index) {
        const glm::ivec2 low = cellOf(_props[index].range.low - NEIGHBOURHOOD);
        const glm::ivec2 high = cellOf(_props[index].range.high + NEIGHBOURHOOD);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                _grid[y * _gridSize.x + x].push_back(index);
            }
        }
    }
}

void Scenery::extend(Track& track) const {
    MovingDataC& run = track.run;
    // Records the pose before moving on, so entry n is the state at the start of frame n. A
    // platform 1 cube along a way of 4 has a share of 0.25.
    track.poses.push_back({_view.toPhysics(track.position), _view.toPhysics(run.step()),
                           glm::distance(run.start, track.position) / glm::distance(run.start, run.end)});
    track.position += run.step() * _frameSeconds;
    if (run.hasArrived(track.position)) {
        // Any overshoot is dropped by setting the platform exactly on the end it was heading for.
        // That end must be read before the direction is reversed.
        track.position = run.currentDirection();
        run.direction = -run.direction;
    }
}

} // namespace zubble
