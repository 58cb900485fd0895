/*
 * Wraps the manager's 2D pictures in display objects. Images and clips get theirs through
 * `getTexture` and `getTextures`, so a missing name is reported and replaced before any display
 * object sees it.
 */
#include "world/gpu2d_creator.h"

#include "world/game_assets_manager.h"

namespace zubble {
namespace {

/// Not empty, because layouts divide by a picture's size.
SubTexturePtr blankPicture() {
    return std::make_shared<SubTexture>(SubTexture{.region = {0, 0, 1, 1}});
}

} // namespace

ImagePtr Gpu2dCreator::getImage(std::string_view name) const {
    return std::make_shared<Image>(getTexture(name));
}

FrameClipPtr Gpu2dCreator::getMovieClip(std::string_view prefix, double fps) const {
    return std::make_shared<FrameClip>(getTextures(prefix), fps);
}

SubTexturePtr Gpu2dCreator::getTexture(std::string_view name) const {
    if (SubTexturePtr texture = _assets.getTexture(name)) {
        return texture;
    }
    _assets.reportMissing(name);
    return blankPicture();
}

std::vector<SubTexturePtr> Gpu2dCreator::getTextures(std::string_view prefix) const {
    std::vector<SubTexturePtr> textures = _assets.getVisualContents(prefix);
    if (textures.empty()) {
        _assets.reportMissing(prefix);
        // One blank gives a clip a single frame to show.
        textures.push_back(blankPicture());
    }
    return textures;
}

// Nothing stands in for the font, so this is null until stage 1 has ended.
BitmapFontPtr Gpu2dCreator::getFont() const {
    return _assets.getFont();
}

} // namespace zubble
