#pragma once

#include "platform/gpu/draw_call.h"
#include "platform/gpu/surface.h"

#include <memory>

namespace zubble {

/// An OpenGL ES 2 context on a surface, with everything that has been uploaded to it. Nothing else holds a GPU
/// resource, so the game runs without a device, one can be made at any time, and a lost context is mended by
/// destroying the device and making a new one.
class GpuDevice {
public:
    /// The surface must outlive the device. Throws `std::runtime_error` when there is no context to be had.
    explicit GpuDevice(Surface& surface);
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;
    ~GpuDevice();

    /// Takes up the surface's present frame, clears colour and depth, and frees textures that nobody holds any more.
    void beginFrame(Rgb clearColor);

    /// Uploads the call's texture if need be; one that cannot be decoded is reported once and draws nothing.
    /// Throws `std::runtime_error` for a program that does not compile.
    void draw(const DrawCall& call);

    /// Uploads the texture now, so that the first frame that shows it does not stall.
    void prepare(const TexturePtr& texture);
    /// Frees the memory of a texture that is seldom drawn, until it is drawn again.
    void release(const TexturePtr& texture);

    /// The frame drawn so far, opaque. Call it before `present`.
    Bitmap readPixels();

    void present();

    /// Of the frame, in pixels.
    glm::ivec2 size() const { return {_frame.width, _frame.height}; }

    /// Since `beginFrame`.
    int drawCalls() const { return _drawCalls; }

private:
    struct Context;

    Surface& _surface;
    std::unique_ptr<Context> _context;
    PixelRect _frame;
    int _drawCalls = 0;
};

} // namespace zubble
