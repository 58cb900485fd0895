#pragma once

#include "platform/display/asset_queue.h"
#include "platform/scene/mesh.h"
#include "toolkit/asset_factory.h"
#include "world/custom_texture_atlas.h"

#include <set>

namespace zubble {

class Settings;

/// Loads and serves every picture of the game, in two stages, from the folder that suits the stage's size.
/// What is loaded stays for the whole run.
class GameAssetsManager final : public IAssetFactory {
public:
    /// The hub's stage size and data folder must be set.
    explicit GameAssetsManager(const Settings& settings);

    /// The splash's picture, which is needed before there is a manager. Throws `FileError`.
    static SubTexturePtr loadSplashScreen(const std::filesystem::path& dataFolder);

    /// Stage 1: the interface's atlases and the font. Ends, some frames later, in `basicsAssetsReady` or
    /// `basicsAssetsFailed`.
    void initializeBasicAssets();
    /// Stage 2, after stage 1: the dog house, the world atlas and the backdrop. Ends in `worldAssetsReady` or
    /// `worldAssetsFailed`, possibly inside this call, so listen first. After a failure the next call tries again.
    void initialize(int worldNumber);
    /// Call with every frame that is drawn. It uploads what has been loaded since the last, while the splash or the
    /// loading screen is still up, so that nothing stalls when it is first shown.
    void prepareTextures(GpuDevice& device) const;
    /// Uploads the 2D textures to the device that replaces a lost one, then sends `texturesRestored`.
    void restoreTextures(GpuDevice& device) { _queue.restoreTextures(device); }

    Signal<> basicsAssetsReady;
    Signal<> worldAssetsReady;
    /// The file and the cause have been reported when one of these is sent.
    Signal<> basicsAssetsFailed;
    Signal<> worldAssetsFailed;
    Signal<> texturesRestored;

    /// A 2D picture, or null.
    SubTexturePtr getTexture(std::string_view name) const override { return _queue.getTexture(name); }
    /// The 2D pictures whose names begin with the prefix, in ascending order of name.
    std::vector<SubTexturePtr> getVisualContents(std::string_view prefix) const { return _queue.getTextures(prefix); }
    /// The game's one font; null before stage 1 has ended.
    BitmapFontPtr getFont() const;

    /// The region of a frame of the 3D world, in fractions of its atlas.
    std::optional<Rect> getRectangle(std::string_view name) const;
    /// A material that shows exactly that frame. A missing frame, reported as `reportMissing` does, shows nothing.
    Material getFrameMaterial(std::string_view name) const;
    /// The one node of the dog house; null before stage 2 has ended.
    const SceneNodePtr& dogHouse() const { return _dogHouse; }

    /// Reports that no 2D atlas has such a picture. The names asked for in one frame are reported together, in one line
    /// at the start of the next, and only the first time that a file or folder lacks any.
    void reportMissing(std::string_view name) const;

private:
    /// Where the names are looked for: a file, or a folder of them.
    void noteMissing(const std::filesystem::path& place, std::string_view name) const;
    void reportNotedMissing() const;

    void loadWorldAtlasAndHouse(int worldNumber);
    void enqueueAtlas(const std::string& stem, bool mipmaps);
    void finishStage();
    void failStage(const FileError& error);

    const bool _halfResolution;
    const double _largestWorldScale;
    const int _sheetSideSeen;
    const std::filesystem::path _basePath;
    const std::filesystem::path _scaledPath;
    AssetQueue _queue;
    /// By world number.
    std::map<int, CustomTextureAtlas> _atlases;
    TexturePtr _dogHouseTexture;
    SceneNodePtr _dogHouse;
    std::optional<int> _worldInitialized;
    std::optional<int> _worldLoading;
    std::filesystem::path _worldDescriptor;
    mutable std::set<std::filesystem::path> _reportedPlaces;
    /// Not reported yet, by the place that lacks them, in the order asked for.
    mutable std::map<std::filesystem::path, std::vector<std::string>> _missingNames;
    Timers& _timers;
    mutable Scope _reportScope;
    Scope _scope;
};

} // namespace zubble
