#include "world/game_assets_manager.h"

#include "model/settings.h"
#include "platform/display/atlas.h"
#include "platform/gpu/gpu_device.h"
#include "platform/scene/collada.h"
#include "toolkit/util/utils.h"
#include "world/assets_const.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zubble {
namespace {

constexpr const char* ASSETS_FOLDER = "assets";
constexpr const char* SPLASH_PICTURE = "splash.png";
constexpr const char* DOG_HOUSE_MODEL = "dogHouse6.DAE";
constexpr const char* DOG_HOUSE_TEXTURE = "001_dogHouse_000.jpg";

/// The screen that the "1x" pictures are drawn for, and the share of it below which the "05x" ones will do.
constexpr glm::dvec2 FULL_RESOLUTION{1920, 1080};
constexpr double HALF_RESOLUTION_BELOW = 0.6;

/// The side of a cube's face in the world atlas's descriptor.
constexpr double CUBE_FRAME_PIXELS = 64;
/// The side of every sheet of the interface and of the backdrop.
constexpr double SHEET_SIDE = 2048;
/// A report of missing frames names no more of them.
constexpr std::size_t NAMES_REPORTED = 3;

/// The share of the full resolution that the stage has.
double stageShare(const Settings& settings) {
    return std::max(settings.stageWidth / FULL_RESOLUTION.x, settings.stageHeight / FULL_RESOLUTION.y);
}

bool wantsHalfResolution(const Settings& settings) {
    return stageShare(settings) < HALF_RESOLUTION_BELOW;
}

/// The interface is scaled with the stage, so on a smaller one a sheet needs only this much of its side to keep a
/// texel for every pixel.
int sheetSideSeen(const Settings& settings, bool halfResolution) {
    return static_cast<int>(std::ceil(SHEET_SIDE * stageShare(settings) * (halfResolution ? 2 : 1)));
}

std::string worldFileStem(int worldNumber, std::string_view kind) {
    return fmt::format("{}{}0", Utils::createPrefix(worldNumber), kind);
}

} // namespace

GameAssetsManager::GameAssetsManager(const Settings& settings)
    : _halfResolution(wantsHalfResolution(settings)),
      _largestWorldScale(settings.stageWidth / Settings::zoomInFactor / CUBE_FRAME_PIXELS),
      _sheetSideSeen(sheetSideSeen(settings, _halfResolution)),
      _basePath(std::filesystem::path(settings.dataFolder) / ASSETS_FOLDER),
      _scaledPath(_basePath / (_halfResolution ? "05x" : "1x")), _queue(settings.runtime.timers),
      _timers(settings.runtime.timers) {
    _queue.progressed.add(_scope, [this](double share) {
        if (share >= 1) {
            finishStage();
        }
    });
    _queue.failed.add(_scope, this, &GameAssetsManager::failStage);
    _queue.texturesRestored.add(_scope, [this] { texturesRestored.dispatch(); });
}

SubTexturePtr GameAssetsManager::loadSplashScreen(const std::filesystem::path& dataFolder) {
    return loadPicture(dataFolder / ASSETS_FOLDER / SPLASH_PICTURE);
}

void GameAssetsManager::initializeBasicAssets() {
    const int atlasCount = _halfResolution ? 1 : 2;
    for (int index = 0; index < atlasCount; ++index) {
        // Pictures are packed largest first, and only the small ones of the last sheet are ever drawn much smaller.
        enqueueAtlas(fmt::format("{}{}", AssetsConst::S_BASIC_ASSETS, index), /*mipmaps=*/index == atlasCount - 1);
    }
    const std::string font(AssetsConst::S_FONT_SURVIVANT);
    _queue.enqueueFont(_basePath / (font + ".png"), _basePath / (font + ".fnt"));
    _queue.start();
}

void GameAssetsManager::initialize(int worldNumber) {
    if (_worldLoading) {
        return;
    }
    if (_worldInitialized == worldNumber) {
        worldAssetsReady.dispatch();
        return;
    }

    _worldLoading = worldNumber;
    try {
        loadWorldAtlasAndHouse(worldNumber);
    } catch (const FileError& error) {
        failStage(error);
        return;
    }
    if (_halfResolution) {
        // The backdrop's pictures fit into that folder's basic atlas.
        finishStage();
    } else {
        enqueueAtlas(worldFileStem(worldNumber, AssetsConst::S_WORLD_BACKGROUND), /*mipmaps=*/false);
        _queue.start();
    }
}

void GameAssetsManager::prepareTextures(GpuDevice& device) const {
    // Not before the font, which is loaded last: the menu then starts to enter behind the splash, and its transition
    // and the decoding pass in the same time.
    if (!getFont()) {
        return;
    }
    _queue.prepareTextures(device);
    for (const auto& [world, atlas] : _atlases) {
        device.prepare(atlas.getTextureResource());
    }
    if (_dogHouseTexture) {
        device.prepare(_dogHouseTexture);
    }
}

BitmapFontPtr GameAssetsManager::getFont() const {
    return _queue.getFont(AssetsConst::S_FONT_SURVIVANT);
}

std::optional<Rect> GameAssetsManager::getRectangle(std::string_view name) const {
    for (const auto& [world, atlas] : _atlases) {
        if (const auto region = atlas.getRectangle(name)) {
            return region;
        }
    }
    return std::nullopt;
}

Material GameAssetsManager::getFrameMaterial(std::string_view name) const {
    for (const auto& [world, atlas] : _atlases) {
        if (const auto region = atlas.getRectangle(name)) {
            return {.texture = atlas.getTextureResource(),
                    .uvOffset = {region->x, region->y},
                    .uvScale = {region->width, region->height}};
        }
    }
    noteMissing(_worldDescriptor.empty() ? _scaledPath : _worldDescriptor, name);
    return {};
}

void GameAssetsManager::reportMissing(std::string_view name) const {
    noteMissing(_scaledPath, name);
}

void GameAssetsManager::noteMissing(const std::filesystem::path& place, std::string_view name) const {
    // One line for each broken file is enough; a frame that is drawn blank shows where the rest are.
    if (_reportedPlaces.contains(place)) {
        return;
    }
    if (_missingNames.empty()) {
        _timers.after(_reportScope, 0, [this] { reportNotedMissing(); });
    }
    std::vector<std::string>& names = _missingNames[place];
    if (std::ranges::find(names, name) == names.end()) {
        names.emplace_back(name);
    }
}

void GameAssetsManager::reportNotedMissing() const {
    for (const auto& [place, names] : std::exchange(_missingNames, {})) {
        _reportedPlaces.insert(place);
        const std::size_t shown = std::min(names.size(), NAMES_REPORTED);
        std::string line =
            fmt::format("{}: lacks at least {} {} that the game asks for: \"{}\"", place.string(), names.size(),
                        names.size() == 1 ? "frame" : "frames",
                        fmt::join(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(shown), "\", \""));
        if (names.size() > shown) {
            line += fmt::format(" and {} more", names.size() - shown);
        }
        reportFailure(line);
    }
}

void GameAssetsManager::loadWorldAtlasAndHouse(int worldNumber) {
    _dogHouseTexture = loadTexture(_basePath / DOG_HOUSE_TEXTURE, {.mipmaps = true, .compact = true});
    _dogHouse = loadCollada(_basePath / DOG_HOUSE_MODEL, _dogHouseTexture);
    const std::string stem = worldFileStem(worldNumber, AssetsConst::S_WORLD);
    _worldDescriptor = _scaledPath / (stem + ".xml");
    _atlases.insert_or_assign(worldNumber,
                              CustomTextureAtlas(_scaledPath / (stem + ".jpg"), _worldDescriptor, _largestWorldScale));
}

void GameAssetsManager::enqueueAtlas(const std::string& stem, bool mipmaps) {
    _queue.enqueueAtlas(_scaledPath / (stem + ".png"), _scaledPath / (stem + ".xml"),
                        {.mipmaps = mipmaps, .leastSide = _sheetSideSeen});
}

void GameAssetsManager::finishStage() {
    if (_worldLoading) {
        _worldInitialized = std::exchange(_worldLoading, std::nullopt);
        worldAssetsReady.dispatch();
    } else {
        basicsAssetsReady.dispatch();
    }
}

void GameAssetsManager::failStage(const FileError& error) {
    reportFailure(error.what());
    const bool worldStage = std::exchange(_worldLoading, std::nullopt).has_value();
    (worldStage ? worldAssetsFailed : basicsAssetsFailed).dispatch();
}

} // namespace zubble
