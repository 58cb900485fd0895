#pragma once

#include <memory>

namespace zubble {

class GpuDevice;
class Painter;
class Stage;

/// Draws display lists. It holds no GPU resource, so it outlives a lost context.
class DisplayRenderer {
public:
    DisplayRenderer();
    ~DisplayRenderer();

    /// Draws what is visible over whatever the frame holds. It neither clears nor presents nor advances any clip,
    /// so one frame can have several passes.
    void draw(GpuDevice& device, const Stage& stage);

private:
    std::unique_ptr<Painter> _painter;
};

} // namespace zubble
