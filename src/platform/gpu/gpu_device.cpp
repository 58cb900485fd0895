/*
 * Carries out draw calls with OpenGL ES 2 in an SDL window, building programs and uploading
 * textures on first use and keeping both in `Context`. The constructor sets up what stays the same
 * for every call: the bound stream buffers, the vertex layout, and the blend and depth functions.
 * `draw` therefore sets only what varies between calls. `beginFrame` comes first in a frame,
 * because it fixes `_frame`, on which the viewport, the scissor and `readPixels` depend. Public
 * methods make their own context current before they touch GL, so several devices can take turns.
 */
#include "platform/gpu/gpu_device.h"

#include "platform/core/failure.h"
#include "platform/gpu/texture_upload.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <glm/gtc/type_ptr.hpp>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace zubble {
namespace {

struct Attribute {
    const char* name;
    GLint components;
    GLenum type;
    std::size_t offset;
};

/// An attribute's index here is its location in every program.
constexpr std::array<Attribute, 3> ATTRIBUTES{{
    {"aPosition", 3, GL_FLOAT, offsetof(GpuVertex, position)},
    {"aUv", 2, GL_FLOAT, offsetof(GpuVertex, uv)},
    {"aColor", 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color)},
}};

// `glGenTextures` never hands out 0, so it cannot be mistaken for an uploaded texture.
constexpr GLuint NO_TEXTURE = 0;

struct UploadedTexture {
    /// `NO_TEXTURE` for a file that has failed and has been reported.
    GLuint name = NO_TEXTURE;
    bool hasMipmaps = false;
};

using InfoLog = std::array<char, 512>;

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
    }
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, and frees it together with the program.
    glDeleteShader(shader);
}

GLuint buildProgram(const GpuProgram& sources) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, sources.vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, sources.fragmentShader);
    // Locations take effect at the next link, so they are bound before it. Giving every program
    // the same ones lets a single vertex layout serve them all; a name that a shader does not
    // declare does no harm.
    for (GLuint location = 0; location < ATTRIBUTES.size(); ++location) {
        glBindAttribLocation(program, location, ATTRIBUTES[location].name);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A GPU program does not link: ") + log.data());
    }
    return program;
}

/// Loading leaves megabytes of freed memory between blocks that are in use, which glibc would keep for good.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Sets every sampling parameter but the minifying filter, which `bindTexture` chooses for each
// call.
UploadedTexture upload(const Texture& texture) {
    UploadedTexture uploaded;
    glGenTextures(1, &uploaded.name);
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    try {
        uploaded.hasMipmaps = fillBoundTexture(texture);
        returnFreedMemory();
        return uploaded;
    } catch (const FileError& error) {
        reportFailure(error.what());
        glDeleteTextures(1, &uploaded.name);
        // `textureFor` stores this empty record too, so later draws find `NO_TEXTURE` instead of
        // decoding the file again.
        return {};
    }
}

// The filter belongs to the texture, not to the draw, so it is set at each bind: two calls may
// share a texture and differ in `useMipmaps`. A mipmap filter on a texture without mipmaps would
// make it incomplete, and it would sample as black.
void bindTexture(const UploadedTexture& texture, bool useMipmaps) {
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // Blending two mipmap levels would double the cost of every pixel on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.hasMipmaps && useMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

// The buffers have to be bound before the layout is described, since each attribute remembers the
// array buffer bound at that moment. Both stay bound from then on, and `drawTriangles` only
// replaces their contents.
void createStreamBuffers() {
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
    }
    for (GLuint location = 0; location < ATTRIBUTES.size(); ++location) {
        const Attribute& attribute = ATTRIBUTES[location];
        glEnableVertexAttribArray(location);
        // GL takes the offset into the bound buffer as a pointer.
        const auto* offset = reinterpret_cast<const void*>(attribute.offset); // NOLINT(performance-no-int-to-ptr)
        // Types other than float are normalized, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(location, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(GpuVertex), offset);
    }
}

// Writes to the program in use. GL ignores location -1, so a uniform that the program does not
// have is skipped silently.
struct UniformSetter {
    GLint location;

    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(const glm::vec4& value) const { glUniform4fv(location, 1, glm::value_ptr(value)); }
    void operator()(const glm::mat4& value) const { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value)); }
};

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

// Sets each switch on every call, whether on or off, which is what keeps state from leaking into
// the next call.
void applyRenderState(const DrawCall& call, const PixelRect& frame) {
    setEnabled(GL_BLEND, call.blend == Blend::Premultiplied);
    setEnabled(GL_DEPTH_TEST, call.depthTest);
    setEnabled(GL_CULL_FACE, call.cull != Cull::None);
    // GL takes counter-clockwise triangles as front faces unless told otherwise, so dropping those
    // means culling the front.
    glCullFace(call.cull == Cull::CounterClockwise ? GL_FRONT : GL_BACK);
    setEnabled(GL_SCISSOR_TEST, call.scissor.has_value());
    if (const auto& box = call.scissor) {
        // GL places a box by its lower edge, counted from the bottom. In a frame at y 0 that is
        // 100 high, a box at y 20 with height 30 starts at 100 - 20 - 30 = 50.
        glScissor(frame.x + box->x, frame.y + frame.height - box->y - box->height, box->width, box->height);
    }
}

/// Leaves the scissor on the frame, so that the next clear spares the margins.
void blackOutMargins(const PixelRect& frame) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(frame.x, frame.y, frame.width, frame.height);
}

void drawTriangles(const DrawCall& call) {
    glBufferData(GL_ARRAY_BUFFER, call.vertices.size_bytes(), call.vertices.data(), GL_STREAM_DRAW);
    if (call.indices.empty()) {
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(call.vertices.size()));
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, call.indices.size_bytes(), call.indices.data(), GL_STREAM_DRAW);
        // With an index buffer bound, the last argument is an offset into it, here its start.
        // Indices of 16 bits reach no further than 65536 vertices in one call.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_SHORT, nullptr);
    }
}

} // namespace

/// Deleting the context frees everything that was made in it.
struct GpuDevice::Context {
    SDL_Window* window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> handle;
    std::map<const GpuProgram*, GLuint> programs;
    // Ordered by ownership rather than address, so an entry keeps its place after its texture has
    // died, and a new texture at the same address is not taken for the old one. The weak pointer
    // lets `freeUnusedTextures` notice the death.
    std::map<std::weak_ptr<const Texture>, UploadedTexture, std::owner_less<>> textures;

    // SDL makes a new context current, so the device's constructor can call GL straight away.
    explicit Context(SDL_Window* target) : window(target), handle(SDL_GL_CreateContext(target), SDL_GL_DeleteContext) {
        if (!handle) {
            throw std::runtime_error(std::string("Cannot use OpenGL ES 2: ") + SDL_GetError());
        }
    }

    void makeCurrent() const { SDL_GL_MakeCurrent(window, handle.get()); }

    GLuint programFor(const GpuProgram& sources) {
        const auto known = programs.find(&sources);
        // The right side of the assignment is evaluated first, so a build that throws leaves no
        // entry behind.
        return known != programs.end() ? known->second : programs[&sources] = buildProgram(sources);
    }

    UploadedTexture textureFor(const TexturePtr& texture) {
        const auto [entry, isNew] = textures.try_emplace(texture);
        if (isNew) {
            entry->second = upload(*texture);
        }
        return entry->second;
    }

    void freeUnusedTextures() {
        std::erase_if(textures, [](const auto& entry) {
            const bool unused = entry.first.expired();
            if (unused) {
                // Deleting name 0 does nothing, so the records of failed files can go the same
                // way.
                glDeleteTextures(1, &entry.second.name);
            }
            return unused;
        });
    }
};

GpuDevice::GpuDevice(Surface& surface)
    : _surface(surface), _context(std::make_unique<Context>(surface.window())), _frame(surface.frame()) {
    createStreamBuffers();
    // Premultiplied colour is added as it is, and only what lies beneath is scaled. White at alpha
    // 128 is stored as 128, and over white it gives 128 + 255 * 127 / 255 = 255.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Letting equal depths pass means that a later triangle in the same plane covers an earlier
    // one.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

// Defined here because `unique_ptr` needs the complete `Context` to delete it.
GpuDevice::~GpuDevice() = default;

void GpuDevice::beginFrame(Rgb clearColor) {
    _context->makeCurrent();
    _context->freeUnusedTextures();
    _frame = _surface.frame();
    _drawCalls = 0;
    const Rgba color = Rgba::opaque(clearColor);
    glViewport(_frame.x, _frame.y, _frame.width, _frame.height);
    // `glClear` heeds the scissor but not the viewport, and the last draw may have left a scissor
    // on.
    glDisable(GL_SCISSOR_TEST);
    if (_frame.x > 0 || _frame.y > 0) {
        blackOutMargins(_frame);
    }
    glClearColor(color.r / 255.F, color.g / 255.F, color.b / 255.F, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GpuDevice::draw(const DrawCall& call) {
    _context->makeCurrent();
    if (call.vertices.empty()) {
        return;
    }
    if (call.texture) {
        const UploadedTexture texture = _context->textureFor(call.texture);
        if (texture.name == NO_TEXTURE) {
            return;
        }
        bindTexture(texture, call.useMipmaps);
    }
    const GLuint program = _context->programFor(*call.program);
    // Has to precede the uniforms, which go to whichever program is in use.
    glUseProgram(program);
    for (const Uniform& uniform : call.uniforms) {
        std::visit(UniformSetter{glGetUniformLocation(program, uniform.name)}, uniform.value);
    }
    applyRenderState(call, _frame);
    drawTriangles(call);
    ++_drawCalls;
}

void GpuDevice::prepare(const TexturePtr& texture) {
    _context->makeCurrent();
    _context->textureFor(texture);
}

void GpuDevice::release(const TexturePtr& texture) {
    // Taking the entry out of the map is what makes the next `draw` or `prepare` upload the
    // texture afresh.
    if (const auto entry = _context->textures.extract(texture)) {
        _context->makeCurrent();
        glDeleteTextures(1, &entry.mapped().name);
    }
}

Bitmap GpuDevice::readPixels() {
    _context->makeCurrent();
    const glm::ivec2 extent = size();
    Bitmap frame{extent, std::vector<Rgba>(extent.x * extent.y)};
    // Pixels of four bytes meet GL's default row alignment of 4, so no padding comes between the
    // rows.
    glReadPixels(_frame.x, _frame.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // GL's rows run from the bottom up.
    for (int y = 0; y < extent.y / 2; ++y) {
        // Swaps rows from both ends towards the middle: of 5 rows, 0 trades with 4 and 1 with 3,
        // while row 2 stays.
        std::swap_ranges(&frame.at(0, y), &frame.at(0, y) + extent.x, &frame.at(0, extent.y - 1 - y));
    }
    for (Rgba& pixel : frame.pixels) {
        pixel.a = 255;
    }
    return frame;
}

void GpuDevice::present() {
    _context->makeCurrent();
    SDL_GL_SwapWindow(_context->window);
}

} // namespace zubble
