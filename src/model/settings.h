#pragma once

#include "model/actions.h"
#include "platform/core/runtime.h"
#include "platform/physics/body.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

namespace zubble {

class AdmobAdsManager;
class Entity;
class GameMainModel;
class Gpu2dCreator;
class LevelModel;
class PlayerAnimSystem;
class Scene;
class Stage;

struct AnimationParams {
    /// Plays the animation from its end to its start.
    bool back = false;
};

/// The hub of one running game: its single instances, the screen size, the request signals and the tuning values.
/// It owns nothing that it points to, and a layer calls only through the pointers to its own or to lower layers.
class Settings {
public:
    explicit Settings(Runtime& gameRuntime) : runtime(gameRuntime) {}

    /// A share of the stage's width or height, in pixels. All layout is written with these.
    double w(double share) const { return stageWidth * share; }
    double h(double share) const { return stageHeight * share; }

    /// The request has been carried out, with any that it causes, when these return.
    void requestAction(ActionPtr action) { actionRequestedSignal.dispatch(std::move(action)); }
    void requestAction(Action action) { requestAction(makeAction(std::move(action))); }
    void requestSound(std::string_view name, double volume = 1) { soundRequestedSignal.dispatch(name, volume); }
    void requestAnimation(Entity& entity, AnimationParams params = {}) {
        animationRequestedSignal.dispatch(entity, params);
    }

    Runtime& runtime;

    Stage* stage = nullptr;
    Scene* scene = nullptr;
    Space* space = nullptr;
    GameMainModel* gameModel = nullptr;
    LevelModel* levelModel = nullptr;
    Gpu2dCreator* creator = nullptr;
    PlayerAnimSystem* playerAnimSystem = nullptr;
    AdmobAdsManager* adsManager = nullptr;

    /// The full-screen size in pixels, set once before anything is laid out.
    double stageWidth = 0;
    double stageHeight = 0;

    /// Holds `assets/`, `sounds/` and `level/`.
    std::string dataFolder;
    /// Holds the player's progress.
    std::string storageFolder;
    /// Unless empty, this file stands in for every level's own.
    std::string levelFileOverride;

    Signal<ActionPtr> actionRequestedSignal;
    /// A sound's name and a volume from 0 to 1.
    Signal<std::string_view, double> soundRequestedSignal;
    /// Asks for the entity's one-shot animation.
    Signal<Entity&, AnimationParams> animationRequestedSignal;

    static constexpr std::string_view GAME_NAME = "Zubble";

    // Sizes in world units, of which a cube's edge is one.
    static constexpr int baseWidthUnit = 1;
    static constexpr double halfBaseUnit = 0.5;
    static constexpr double playerRadiusUnit = 0.4;
    static constexpr double specialRadiusUnit = 0.45;
    static constexpr double radiusPlusHalfWidthInUnit = playerRadiusUnit + halfBaseUnit;

    /// Physics units in a world unit, and back.
    static constexpr double scaleFactorToPhys = 40;
    static constexpr double scaleFactorToUnit = 1 / scaleFactorToPhys;
    /// Degrees to radians.
    static constexpr double radFactor = std::numbers::pi / 180;

    // Sizes in physics units, y up.
    static constexpr double unitWidthScaled = baseWidthUnit * scaleFactorToPhys;
    static constexpr double unitHeightScaled = baseWidthUnit * scaleFactorToPhys;
    static constexpr double playerRadius = unitWidthScaled * playerRadiusUnit;
    static constexpr glm::dvec2 gravity{0, -1000};

    static constexpr CallbackType playerCollisionType{1};
    /// On platforms.
    static constexpr CallbackType worldCollisionType{2};
    /// On sheep, their proximity bodies and the dog house.
    static constexpr CallbackType sensorType{3};

    /// Steering's top speed and its acceleration, in physics units and seconds.
    static constexpr double maxVelocity = 180;
    static constexpr double controlMovingStep = 400;
    /// The top spin in radians a second, and the spin that a second of steering adds.
    static constexpr double MAX_ANGULAR_VELOCITY = 12;
    static constexpr double FRENZY_MAX_ANGULAR_VELOCITY = 36;
    static constexpr double CONTROL_MOVING_ANGULAR_STEP = 50;
    static constexpr double FRENZY_CONTROL_MOVING_ANGULAR_STEP = 150;
    /// Seconds of the slow-down after a steering button is released.
    static constexpr double STOP_MOVE_PLAYER_TIME = 0.8;
    static constexpr double FRENZY_STOP_MOVE_PLAYER_TIME = 1;

    // The three values in force, which a frenzy raises while it runs.
    double maxAngularVelocity = MAX_ANGULAR_VELOCITY;
    double controlMovingAngularStep = CONTROL_MOVING_ANGULAR_STEP;
    double currentStopMovePlayerTime = STOP_MOVE_PLAYER_TIME;

    /// World units across the screen at the nearest and at the farthest zoom.
    static constexpr double zoomInFactor = 18;
    static constexpr double zoomOutFactor = 48;
    static constexpr double bkgScale = 0.5;
    /// The scale of the backdrop's clouds at the farthest zoom.
    static constexpr double cloudsZoomScale = 0.5;
    static constexpr double changeCameraAngleTimeInSeconds = 0.7;
    static constexpr double cameraAngleChangeStepInDegrees = 90;

    static constexpr std::uint32_t MENU_FONT_COLOR = 0xFFFC8D;
    /// Tiles along each edge of a wall's texture.
    static constexpr int NUM_PLATFORMS_IN_WALL_TEXTURE = 11;
    static constexpr int NUM_LEVELS_IN_WORLD = 27;
    static constexpr int NUM_BLACK_SHEEP_LEVELS_IN_WORLD = 3;
    /// Level buttons in a row of the level selection.
    static constexpr int MAX_IN_ROW = 9;
    /// The share of a world's stars that opens the next world.
    static constexpr double MAX_STARS_NEXT_LEVEL_LIMIT = 0.88;
    static constexpr int NUM_STARS_PER_LEVEL = 3;
    /// White sheep that a win needs.
    static constexpr int TOTAL_WHITE_SHEEP = 3;
    /// Milliseconds over a level's target time that cost a star.
    static constexpr int LEVEL_TIME_MARGIN = 25000;
    /// A full-screen advert may come with every so many resets of a level.
    static constexpr int INTERSTITIAL_AD_RESET_FREQUENCY = 5;
};

} // namespace zubble
