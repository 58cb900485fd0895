/*
 * Provides a small application and the headless host that runs it, for tests of host, input and
 * drawing. The host builds the application from its services, asks it for its stage and steering
 * controls, and calls it on key and life cycle events, which go into the diary in the order they
 * arrive. Each frame is drawn in three passes: backdrop, 3D scene, interface.
 */
#pragma once

#include "platform/display/display_renderer.h"
#include "platform/display/quad.h"
#include "platform/display/stage.h"
#include "platform/gpu/gpu_device.h"
#include "platform/host/headless_host.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_renderer.h"

#include <string>
#include <vector>

namespace zubble {

/// The least that a game is: a scene between two 2D layers, steering controls, and a diary of what its host said.
struct SampleApplication final : Application {
    static constexpr Rgb CLEAR_COLOR = 0x317EB4;

    explicit SampleApplication(const HostServices& services) : root(services.stageSize.x, services.stageSize.y) {
        const auto area = std::make_shared<Quad>(root.size.x, root.size.y);
        area->alpha = 0;
        // Index 0 puts the invisible area beneath the two buttons, which the member initialisers
        // have already added. It stretches the steering sprite over the whole stage.
        steering->addChildAt(area, 0);
        for (const QuadPtr& button : {leftButton, rightButton}) {
            // Bottom corners: on a stage of 400 x 200 the buttons stand at (0, 180) and (380,
            // 180).
            button->setPosition(button == leftButton ? 0 : root.size.x - 20, root.size.y - 20);
            button->blocksGestures = true;
        }
    }

    Stage& stage() override { return root; }
    std::optional<SteeringControls> steeringControls() const override {
        return SteeringControls{*steering, *leftButton, *rightButton};
    }

    void draw(GpuDevice& device) override {
        device.beginFrame(CLEAR_COLOR);
        drawLayer(device, *backdrop);
        sceneRenderer.draw(device, scene, root.size);
        drawLayer(device, *interface);
    }

    // Both layers hang on one stage, so a pass hides the other layer and draws the whole stage.
    // After a frame the interface is left visible and the backdrop hidden until the next draw.
    void drawLayer(GpuDevice& device, const Sprite& layer) {
        backdrop->visible = &layer == backdrop.get();
        interface->visible = &layer == interface.get();
        displayRenderer.draw(device, root);
    }

    void backKeyPressed() override { diary.push_back("back"); }
    void deactivated() override { diary.push_back("deactivated"); }
    void activated() override { diary.push_back("activated"); }
    void contextLost() override { diary.push_back("lost"); }
    void contextRestored(GpuDevice* device) override { diary.push_back(device ? "restored" : "restored, no device"); }

    // The order of these members matters: each sprite is added to one declared above it.
    Stage root;
    SpritePtr backdrop = root.add<Sprite>();
    SpritePtr interface = root.add<Sprite>();
    SpritePtr steering = interface->add<Sprite>();
    QuadPtr leftButton = steering->add<Quad>(20, 20);
    QuadPtr rightButton = steering->add<Quad>(20, 20);
    Scene scene;
    DisplayRenderer displayRenderer;
    SceneRenderer sceneRenderer;
    std::vector<std::string> diary;
};

/// A sample application on a headless host with a stage of 400 x 200.
struct SampleRun {
    explicit SampleRun(HostOptions options = {.size = {400, 200}})
        : headless({std::move(options)}, [](const HostServices& lent) { return std::make_unique<SampleApplication>(lent); }) {}

    HeadlessHost headless;
    Host& host = headless.host;
    // The cast holds because the factory passed to the host makes nothing but a
    // `SampleApplication`.
    SampleApplication& app = static_cast<SampleApplication&>(host.application());
};

} // namespace zubble
