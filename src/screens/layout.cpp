/*
 * Turns shares of the stage into placed and styled display objects. `place` does the positioning
 * for pictures, corners and texts alike, and the sized variants start from `picture`. Nothing here
 * adds an object to a parent; that is left to the caller.
 */
#include "screens/layout.h"

#include "model/catalogue.h"
#include "model/settings.h"
#include "world/gpu2d_creator.h"

#include <fmt/core.h>

namespace zubble::Layout {

void place(DisplayObject& object, const Place& where) {
    object.alignPivot(where.h, where.v);
    object.setPosition(where.at.x, where.at.y);
}

void placeInCorner(const Settings& settings, DisplayObject& object, HAlign h, VAlign v, double margin) {
    // Half the object's size plus the margin, as the pivot will be its centre. On a stage 1000
    // wide, an object 100 wide with a margin of 0.016 has its centre at 66 on the left or 934 on
    // the right. The size is read now, so scale the object before this call.
    const Point inset = Point(object.width(), object.height()) / 2.0 + settings.w(margin);
    place(object, {{std::lerp(inset.x, settings.stageWidth - inset.x, alignedShare(h)),
                    std::lerp(inset.y, settings.stageHeight - inset.y, alignedShare(v))}});
}

ImagePtr picture(const Settings& settings, std::string_view name, const Place& where) {
    ImagePtr image = settings.creator->getImage(name);
    place(*image, where);
    return image;
}

ImagePtr pictureOfWidth(const Settings& settings, std::string_view name, double width, const Place& where) {
    ImagePtr image = picture(settings, name, where);
    // Scaling comes after placing: the pivot stays on its point and the picture grows around it.
    image->scaleToWidth(width);
    return image;
}

ImagePtr pictureOfHeight(const Settings& settings, std::string_view name, double height, const Place& where) {
    ImagePtr image = picture(settings, name, where);
    image->scaleToHeight(height);
    return image;
}

TextFieldPtr text(const Settings& settings, const TextBox& box, const Place& where) {
    auto field = std::make_shared<TextField>(box.width, box.height);
    styleText(settings, *field, box, where);
    return field;
}

void styleText(const Settings& settings, TextField& field, const TextBox& box, const Place& where) {
    // The box gets its size before `place`, which aligns the pivot by that size.
    field.setWidth(box.width);
    field.setHeight(box.height);
    field.text = box.text;
    field.font = settings.creator->getFont();
    field.fontSize = box.fontSize;
    field.color = Settings::MENU_FONT_COLOR;
    field.hAlign = box.hAlign;
    field.vAlign = box.vAlign;
    field.autoScale = box.autoScale;
    place(field, where);
}

VectorShapePtr roundedPlate(const Rect& area, double cornerRadius, Rgb color, double alpha) {
    auto plate = std::make_shared<VectorShape>();
    plate->beginFill(color, alpha);
    // The area's corner is drawn into the shape, whose own position stays at the origin.
    plate->drawRoundRect(area.x, area.y, area.width, area.height, cornerRadius);
    plate->endFill();
    return plate;
}

QuadPtr dimmer(const Settings& settings, double alpha) {
    auto quad = std::make_shared<Quad>(settings.stageWidth, settings.stageHeight, 0x000000);
    quad->alpha = alpha;
    return quad;
}

std::string levelTitle(const SingleLevelData& level) {
    // Ids count from 0.
    return fmt::format("{}LEVEL: {}", level.isBlack ? "BONUS " : "", level.levelId + 1);
}

} // namespace zubble::Layout
