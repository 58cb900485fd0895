#pragma once

#include <glm/vec2.hpp>

#include <memory>

namespace zubble {

class GpuDevice;
class Scene;

/// Draws scenes, in one call for each texture. It keeps only scratch memory, so any device will do at any time.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Draws the visible meshes over what the frame holds so far. Where quads overlap in one plane, the smaller one
    /// shows, and of two of a size the one added first. The camera's zoom counts pixels of the stage, which fills the
    /// frame.
    void draw(GpuDevice& device, const Scene& scene, glm::dvec2 stageSize);

private:
    class Frame;

    std::unique_ptr<Frame> _frame;
};

} // namespace zubble
