/*
 * Stretches the stage over the whole frame and paints it through a painter that is kept between
 * calls. The closing flush is needed because the painter holds back what it has gathered.
 */
#include "platform/display/display_renderer.h"

#include "platform/display/painter.h"
#include "platform/display/stage.h"
#include "platform/gpu/gpu_device.h"

namespace zubble {

DisplayRenderer::DisplayRenderer() : _painter(std::make_unique<Painter>()) {}

// Defined here because the `unique_ptr` needs the complete `Painter` to delete it.
DisplayRenderer::~DisplayRenderer() = default;

void DisplayRenderer::draw(GpuDevice& device, const Stage& stage) {
    const Point frame = device.size();
    const Affine stageToPixels{{frame.x / stage.size.x, 0}, {0, frame.y / stage.size.y}};
    _painter->begin(device);
    stage.paint(*_painter, {.transform = stageToPixels, .clip = {0, 0, frame.x, frame.y}});
    _painter->flush();
}

} // namespace zubble
