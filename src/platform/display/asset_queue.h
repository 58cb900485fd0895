#pragma once

#include "platform/core/failure.h"
#include "platform/core/timers.h"
#include "platform/display/bitmap_font.h"
#include "platform/gpu/texture.h"

#include <deque>
#include <string>
#include <vector>

namespace zubble {

class GpuDevice;

/// Loads atlases and bitmap fonts, one a frame, and serves them by name for the rest of its life. It needs no GPU.
class AssetQueue {
public:
    explicit AssetQueue(Timers& timers) : _timers(timers) {}

    /// Every frame is registered under its name, in place of an earlier one of that name. The options are as for
    /// `loadPicture`.
    void enqueueAtlas(std::filesystem::path image, std::filesystem::path descriptor,
                      TextureOptions options = {.mipmaps = true});
    /// The font's name is the descriptor's file name without its extension.
    void enqueueFont(std::filesystem::path image, std::filesystem::path descriptor);

    /// Works through the queue, beginning with the next frame. Changes nothing while the queue is running.
    void start();

    /// The share of the run that is loaded, after each asset. It is 1 exactly once, when all are there.
    Signal<double> progressed;
    /// Ends the run and empties the queue. The queue itself reports nothing.
    Signal<const FileError&> failed;
    Signal<> texturesRestored;

    /// Null for an unknown name.
    SubTexturePtr getTexture(std::string_view name) const;
    /// The textures whose names begin with the prefix, in ascending order of name.
    std::vector<SubTexturePtr> getTextures(std::string_view prefix) const;
    /// Null for an unknown name.
    BitmapFontPtr getFont(std::string_view name) const;

    /// Uploads what has been loaded and is not on the device yet.
    void prepareTextures(GpuDevice& device) const;
    /// Uploads everything loaded so far to the device that replaces a lost one, then fires `texturesRestored`.
    void restoreTextures(GpuDevice& device);

private:
    enum class Kind { Atlas, Font };

    struct Job {
        Kind kind;
        std::filesystem::path image;
        std::filesystem::path descriptor;
        TextureOptions options;
    };

    void scheduleStep();
    void step();
    void load(const Job& job);

    Timers& _timers;
    std::deque<Job> _jobs;
    int _loadedInRun = 0;
    bool _running = false;
    std::map<std::string, SubTexturePtr, std::less<>> _textures;
    std::map<std::string, BitmapFontPtr, std::less<>> _fonts;
    /// A sheet expires when all its pictures have been replaced.
    std::vector<std::weak_ptr<const Texture>> _sheets;
    Scope _scope;
};

} // namespace zubble
