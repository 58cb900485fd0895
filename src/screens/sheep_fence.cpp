#include "screens/sheep_fence.h"

#include "model/settings.h"
#include "screens/layout.h"
#include "world/assets_const.h"
#include "world/gpu2d_creator.h"

namespace zubble {
namespace {

constexpr std::array<std::string_view, SheepFence::SLOTS> SHEEP{AssetsConst::S_SHEEP_0, AssetsConst::S_SHEEP_1,
                                                                AssetsConst::S_SHEEP_2, AssetsConst::S_SHEEP_3};
constexpr std::array BACK_TO_FRONT{2, 0, 1, 3};

/// A share of the stage's width.
constexpr double WIDTH = 0.2;
/// In heights of the fence, from the top of the stage.
constexpr double BOTTOM = 1.2;
constexpr double GROW_SECONDS = 0.4;

} // namespace

SheepFence::SheepFence(Settings& settings) {
    const Layout::Place standing{.h = HAlign::Left, .v = VAlign::Bottom};
    const ImagePtr front = Layout::picture(settings, AssetsConst::S_FENCE, standing);
    const ImagePtr ghost = Layout::picture(settings, AssetsConst::S_FENCE_GHOST, standing);
    ghost->x = (front->width() - ghost->width()) / 2;

    addChild(ghost);
    for (const int slot : BACK_TO_FRONT) {
        const auto sheep = add<AnimateableImage>(settings.runtime.tweens, settings.creator->getTexture(SHEEP[slot]));
        sheep->alignPivot(HAlign::Center, VAlign::Bottom);
        sheep->setEnteredVars({.scale = SHEEP_SCALE});
        sheep->setExitedVars({.x = SLOT_X[slot] * front->width(), .scale = 0});
        sheep->enterEasing = Ease::QuadOut;
        _sheepVector[slot] = sheep;
    }
    addChild(front);

    // Measured with the sheep still on the left end of the fence, which leaves a margin on the right.
    scaleToWidth(settings.w(WIDTH));
    setPosition(settings.stageWidth - width(), BOTTOM * height());
    setSheepInIndicator(-1);
}

void SheepFence::setSheepInIndicator(int slot) {
    if (slot < 0) {
        for (const auto& sheep : _sheepVector) {
            sheep->exit();
        }
    } else if (slot < SLOTS) {
        _sheepVector[slot]->enter(GROW_SECONDS);
    }
}

} // namespace zubble
