#pragma once

#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "platform/display/vector_shape.h"
#include "platform/host/host_options.h"

#include <string_view>

namespace zubble {

class Settings;
struct SingleLevelData;

/// The pieces that screens are built of. Sizes and places are in the parent's units, as a rule stage pixels.
namespace Layout {

/// The stages that every screen fits on. Wider than 20:9, the shop's board and the main menu's Play button reach
/// beyond the lower edge; narrower than 5:4, texts sized by the height outgrow pictures sized by the width. Below
/// 320x240 the smallest texts cannot be read.
inline constexpr StageLimits STAGE_LIMITS{.smallest = {320, 240}, .narrowest = {5, 4}, .widest = {20, 9}};

/// Shares of the stage's width; the margin is kept from the top and bottom edges too.
inline constexpr double MARGIN = 0.016;
inline constexpr double BUTTON_WIDTH = 0.1;
/// The share of its scale that a pressed button loses.
inline constexpr double PRESS_SHRINK = 0.2;
/// Of the black quad behind whatever interrupts play.
inline constexpr double DIM_ALPHA = 0.7;

/// Which point of an object goes where: `{.at = corner, .h = HAlign::Right, .v = VAlign::Top}`.
struct Place {
    Point at{0};
    HAlign h = HAlign::Center;
    VAlign v = VAlign::Center;
};

inline constexpr Place TOP_LEFT{.h = HAlign::Left, .v = VAlign::Top};

/// Puts the object's pivot on that point of it, and the pivot at the place.
void place(DisplayObject& object, const Place& where);

/// Centres the object's pivot and stands it in a corner of the stage, `margin` (a share of the stage's width) from
/// both edges.
void placeInCorner(const Settings& settings, DisplayObject& object, HAlign h, VAlign v, double margin = MARGIN);

/// A picture at its own size, or scaled with its aspect kept. By default it is centred on its parent's origin.
ImagePtr picture(const Settings& settings, std::string_view name, const Place& where = {});
ImagePtr pictureOfWidth(const Settings& settings, std::string_view name, double width, const Place& where = {});
ImagePtr pictureOfHeight(const Settings& settings, std::string_view name, double height, const Place& where = {});

struct TextBox {
    double width = 0;
    double height = 0;
    double fontSize = 0;
    std::string text;
    /// Of the text in the box.
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// Shrinks the text until it fits.
    bool autoScale = false;
};

/// A text field in the game's font and colour. By default its box is centred on its parent's origin.
TextFieldPtr text(const Settings& settings, const TextBox& box, const Place& where = {});
/// Makes an existing field, such as a button's, into one of those.
void styleText(const Settings& settings, TextField& field, const TextBox& box, const Place& where = {});

VectorShapePtr roundedPlate(const Rect& area, double cornerRadius, Rgb color, double alpha = 1);

/// A black quad over the whole stage, from the origin.
QuadPtr dimmer(const Settings& settings, double alpha);

/// "LEVEL: 4", or "BONUS LEVEL: 1".
std::string levelTitle(const SingleLevelData& level);

} // namespace Layout
} // namespace zubble
