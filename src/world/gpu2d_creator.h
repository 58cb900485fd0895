#pragma once

#include "platform/display/bitmap_font.h"
#include "platform/display/frame_clip.h"
#include "platform/display/sprite.h"

#include <string_view>
#include <vector>

namespace zubble {

class GameAssetsManager;

/// Makes 2D display objects from picture names. A name that no atlas has is reported and gives a blank picture, so
/// no picture or list that comes from here is ever null or empty.
class Gpu2dCreator {
public:
    explicit Gpu2dCreator(const GameAssetsManager& assets) : _assets(assets) {}

    ImagePtr getImage(std::string_view name) const;
    /// Of the pictures whose names begin with the prefix. It moves only while it is on a `FrameClock`.
    FrameClipPtr getMovieClip(std::string_view prefix, double fps = FrameClip::DEFAULT_FPS) const;
    SpritePtr getSprite() const { return std::make_shared<Sprite>(); }

    SubTexturePtr getTexture(std::string_view name) const;
    /// In ascending order of name.
    std::vector<SubTexturePtr> getTextures(std::string_view prefix) const;
    /// The game's one font.
    BitmapFontPtr getFont() const;

private:
    const GameAssetsManager& _assets;
};

} // namespace zubble
