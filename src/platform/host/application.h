#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace zubble {

class AdvertProvider;
class AnalyticsProvider;
class AudioRegistry;
class DisplayObject;
class GpuDevice;
class Runtime;
class Sprite;
class Stage;

/// What a host lends to its application. All of it, this record too, outlives the application.
struct HostServices {
    Runtime& runtime;
    /// In pixels, for the whole run: a window of another size shows the same stage scaled to fit.
    glm::ivec2 stageSize;
    /// Holds `assets/`, `sounds/` and `level/`.
    std::filesystem::path dataFolder;
    /// It may not exist yet.
    std::filesystem::path storageFolder;
    AudioRegistry& audio;
    AdvertProvider& adverts;
    AnalyticsProvider& analytics;
    /// Ends the run with this exit code once the present frame or event is over.
    std::function<void(int)> quit;
};

/// Where keys and the wheel put the fingers that they stand in for. They act only where a real finger would reach
/// the layer, so the layer may be hidden, untouchable, covered or off the stage.
struct SteeringControls {
    const Sprite& layer;
    /// Both are inside the layer.
    const DisplayObject& leftButton;
    const DisplayObject& rightButton;
};

/// The game as a host sees it. It updates through the runtime's ticks, timers and tweens, and only draws in `draw`.
class Application {
public:
    virtual ~Application() = default;

    /// Takes the fingers, and says where the pointer is a hand.
    virtual Stage& stage() = 0;
    virtual std::optional<SteeringControls> steeringControls() const = 0;

    /// Draws a whole frame, from `beginFrame` on; the host presents it. A host without a context never calls it.
    virtual void draw(GpuDevice& device) = 0;

    virtual void backKeyPressed() = 0;
    /// The host has lifted the fingers and silenced the audio. Frames go on, but they may be slow and not drawn.
    virtual void deactivated() = 0;
    virtual void activated() = 0;
    virtual void contextLost() = 0;
    /// Follows `contextLost`. The device is null when the host is running without one.
    virtual void contextRestored(GpuDevice* device) = 0;
};

using ApplicationFactory = std::function<std::unique_ptr<Application>(const HostServices&)>;

} // namespace zubble
