#include "play/view_projection.h"

#include "model/game_main_model.h"
#include "platform/ecs/engine.h"
#include "platform/physics/space.h"
#include "play/view_manager.h"
#include "world/game_object_factory.h"
#include "world/jorvel.h"
#include "world/nodes.h"

#include <cmath>
#include <memory_resource>
#include <unordered_map>

namespace zubble {
namespace {

/// An object of the level, as the projection needs it.
struct Piece {
    const Entity* entity;
    ObjectType type;
    SubType subType;
    glm::dvec3 position;

    /// The cells from its middle one to its edge.
    int reach() const { return getScale(subType) / 2; }
};

/// A breaking platform in the stack of its cell.
struct ClosestDataObj {
    /// Whole units, as every platform compares.
    double depth;
    std::string_view id;
};

/// The walls, platforms, sheep and house, each kind in the order of the level file.
std::vector<Piece> collectPieces(Engine& engine) {
    std::vector<Piece> pieces;
    const auto collect = [&](const auto& node) {
        const TypeC& type = *node.typeComponent;
        pieces.push_back({node.entity.get(), type.type, type.subType, toVector(*node.positionComponent)});
    };
    engine.getNodeList<GameCubeNode>().forEach(collect);
    engine.getNodeList<GameObjectNode>().forEach(collect);
    return pieces;
}

/// Works out the objects of one view.
class Flattening {
public:
    Flattening(const std::vector<Piece>& pieces, ViewModel& view, double& lowestY)
        : _pieces(pieces), _view(view), _lowestY(lowestY) {}

    void run() {
        _view.cleanUp();
        _cells.reserve(_pieces.size());
        placeWalls();
        placePlatforms();
        stackBreakingPlatforms();
        placeSheepAndHouse();
        findClosestWall();
        listObjects();
    }

private:
    struct Cell {
        /// Of the wall or platform that holds the cell, if one does.
        std::optional<double> depth;
        const Piece* wall = nullptr;
        const Piece* platform = nullptr;
        const Piece* special = nullptr;
        std::vector<ClosestDataObj> breakingPlatforms;
    };

    void placeWalls() {
        for (const Piece& wall : _pieces) {
            if (wall.type != ObjectType::Wall) {
                continue;
            }
            const CellKey middle = keyOf(wall);
            const int reach = wall.reach();
            for (int across = -reach; across <= reach; ++across) {
                for (int up = -reach; up <= reach; ++up) {
                    offerToWall(_cells[{std::trunc(middle.side + across), std::trunc(middle.y + up)}], wall);
                }
            }
        }
    }

    /// A wall's front is measured against the holder's centre. In the views from +x and +z it counts one cell more,
    /// so there the later of two level walls wins, and in the other two the earlier.
    void offerToWall(Cell& cell, const Piece& wall) const {
        const double depth = _view.getValueByDepthAxis(wall.position);
        const double front = _view.depthFactor > 0 ? depth + wall.reach() + 1 : depth - wall.reach();
        if (!cell.depth || _view.isNearer(front, *cell.depth)) {
            cell.depth = depth;
            cell.wall = &wall;
        }
    }

    void placePlatforms() {
        for (const Piece& piece : _pieces) {
            if (piece.type == ObjectType::Platform && piece.subType != SubType::PlatformLifeLimit) {
                if (Cell* cell = claimCell(piece)) {
                    cell->depth = wholeDepthOf(piece);
                    cell->platform = &piece;
                }
            }
        }
    }

    /// They hide nothing, because what is behind them must be there when they break.
    void stackBreakingPlatforms() {
        for (const Piece& piece : _pieces) {
            if (piece.subType == SubType::PlatformLifeLimit) {
                if (Cell& cell = _cells[keyOf(piece)]; isInFront(piece, cell)) {
                    cell.breakingPlatforms.push_back({wholeDepthOf(piece), piece.entity->name()});
                }
            }
        }
        for (auto& [key, cell] : _cells) {
            std::ranges::stable_sort(cell.breakingPlatforms,
                                     [this](const ClosestDataObj& first, const ClosestDataObj& second) {
                                         return _view.isNearer(second.depth, first.depth);
                                     });
            for (const ClosestDataObj& platform : cell.breakingPlatforms) {
                _view.coverObjectIds[key].emplace_back(platform.id);
            }
        }
    }

    /// They share a cell with the cube behind them. Of two in one cell, the later in the level file is taken.
    void placeSheepAndHouse() {
        for (const Piece& piece : _pieces) {
            if (piece.type == ObjectType::Special) {
                if (Cell* cell = claimCell(piece)) {
                    cell->special = &piece;
                }
            }
        }
    }

    void findClosestWall() {
        std::optional<double> nearestFront;
        for (const Piece& piece : _pieces) {
            if (piece.type != ObjectType::Wall && piece.type != ObjectType::Platform) {
                continue;
            }
            const double front = _view.getValueByDepthAxis(piece.position) + _view.depthFactor * (piece.reach() + 1);
            if (!nearestFront || _view.isNearer(front, *nearestFront)) {
                nearestFront = front;
                _view.closestWallId = piece.entity->name();
            }
        }
    }

    /// Each group in the order of the level file, so that a level plays the same with every standard library.
    void listObjects() {
        std::vector<bool> holdsCell(_pieces.size());
        for (const auto& [key, cell] : _cells) {
            for (const Piece* holder : {cell.wall, cell.platform, cell.special}) {
                if (holder) {
                    holdsCell[holder - _pieces.data()] = true;
                }
            }
        }
        for (const bool walls : {false, true}) {
            for (std::size_t i = 0; i < _pieces.size(); ++i) {
                if (holdsCell[i] && (_pieces[i].type == ObjectType::Wall) == walls) {
                    addClosest(_pieces[i]);
                }
            }
        }
        // A hidden moving platform needs its body all the same: the physics moves it.
        for (std::size_t i = 0; i < _pieces.size(); ++i) {
            if (!holdsCell[i] && _pieces[i].subType == SubType::PlatformMoving) {
                addClosest(_pieces[i]);
                _view.excludedObjectsIds.insert(_pieces[i].entity->name());
            }
        }
    }

    void addClosest(const Piece& piece) {
        _view.closestObjectsIds.push_back(piece.entity->name());
        _view.closestObjects.push_back(piece.entity->shared_from_this());
    }

    /// The piece's cell, unless a cube hides the piece there.
    Cell* claimCell(const Piece& piece) {
        Cell& cell = _cells[keyOf(piece)];
        if (!cell.depth) {
            _lowestY = std::min(_lowestY, piece.position.y);
        }
        return isInFront(piece, cell) ? &cell : nullptr;
    }

    bool isInFront(const Piece& piece, const Cell& cell) const {
        return !cell.depth || _view.isNearer(wholeDepthOf(piece), *cell.depth);
    }

    CellKey keyOf(const Piece& piece) const { return {_view.getValueBySideAxis(piece.position), piece.position.y}; }
    double wholeDepthOf(const Piece& piece) const { return std::trunc(_view.getValueByDepthAxis(piece.position)); }

    const std::vector<Piece>& _pieces;
    ViewModel& _view;
    double& _lowestY;
    /// Keeps the cells together in memory; scattered over the heap, those of a large level miss the cache.
    std::pmr::monotonic_buffer_resource _arena;
    std::pmr::unordered_map<CellKey, Cell, CellKey::Hash> _cells{&_arena};
};

void setSolid(Body& platform, bool solid) {
    platform.sensor = !solid;
    platform.callbackType = solid ? Settings::worldCollisionType : CallbackType::None;
}

} // namespace

void ViewProjection::setupClosestObjectsMap() {
    const std::vector<Piece> pieces = collectPieces(_engine);
    for (ViewModel* view : _viewManager.viewsVector()) {
        Flattening(pieces, *view, _settings.gameModel->lowestY).run();
        setupPhysicsInClosestObjects(view->closestObjectsIds);
        for (const auto& [key, stack] : view->coverObjectIds) {
            setupPhysicsInClosestObjects(stack);
        }
    }
}

void ViewProjection::updatePhysicsWorldObjectsCommand(const ViewModel& view) {
    takeWorldOutOfSpace();
    _standing.solidView = &view;
    for (const std::shared_ptr<const Entity>& object : view.closestObjects) {
        const Entity& entity = *object;
        if (Jorvel::displayOf(entity).removed) {
            continue;
        }
        if (entity.has<MovingDataC>()) {
            // Behind a wall, the dog is where the hidden platforms are.
            const bool solid = _standing.isPlayerBehindWall || !view.excludedObjectsIds.contains(entity.name());
            setSolid(*entity.require<WorldPhysC>().body, solid);
        }
        putIntoSpace(entity);
    }
    updatePhysicsLifeLimitObjects(view);
}

void ViewProjection::updatePhysicsLifeLimitObjects(const ViewModel& view) {
    for (const auto& [key, stack] : view.coverObjectIds) {
        updatePhysicsLifeLimitObjectsByKey(view, key);
    }
}

void ViewProjection::updatePhysicsLifeLimitObjectsByKey(const ViewModel& view, const CellKey& key) {
    const auto stack = view.coverObjectIds.find(key);
    if (stack == view.coverObjectIds.end()) {
        return;
    }
    // The list has the nearest last. A reversed view would do, but not every compiler of ours takes one with this
    // library.
    for (auto id = stack->second.rbegin(); id != stack->second.rend(); ++id) { // NOLINT(modernize-loop-convert)
        const Entity& entity = _engine.entityNamed(*id);
        if (entity.require<CurrentLifeC>().currentLives > 0) {
            WorldBodyData::of(*entity.require<WorldPhysC>().body).key = key;
            putIntoSpace(entity);
            return;
        }
    }
}

void ViewProjection::setVisibilityOfFaces(ViewId view, bool visible) {
    _engine.getNodeList<GameCubeNode>().forEach([=](const GameCubeNode& node) {
        const GameCubeDisplayC& display = *node.cubeDisplayComponent;
        if (Mesh* face = display.getFaceByViewId(view); face && !display.removed) {
            face->visible = visible;
        }
    });
}

void ViewProjection::setupPhysicsInClosestObjects(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        Entity& entity = _engine.entityNamed(id);
        // One body serves every view.
        if (!entity.has<WorldPhysC>()) {
            const TypeC& type = entity.require<TypeC>();
            auto physics = std::make_shared<WorldPhysC>();
            physics->body = GameObjectFactory::getPhysicsBody(type.type, type.subType);
            entity.add(std::move(physics));
        }
    }
}

void ViewProjection::takeWorldOutOfSpace() {
    // Everything in the space but the dog belongs to the world.
    _settings.space->removeAllButDynamicBodies();
}

void ViewProjection::putIntoSpace(const Entity& entity) const {
    const glm::dvec2 position = _viewManager.currentViewModel().toPhysics(toVector(entity.require<PosC>()));
    const auto put = [&](const APhysC& physics) {
        physics.body->setPosition(position);
        physics.setSpace(_settings.space);
    };
    put(entity.require<WorldPhysC>());
    if (const auto* proximity = entity.get<ExtraWorldPhysC>()) {
        put(*proximity);
    }
}

} // namespace zubble
