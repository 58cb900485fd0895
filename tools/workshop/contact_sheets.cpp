#include "workshop/contact_sheets.h"

#include "platform/scene/scene.h"
#include "playtest/game_driver.h"
#include "screens/game_screen.h"

#include <glm/common.hpp>

namespace zubble {

namespace {

constexpr int GUTTER_PIXELS = 4;
/// Cubes of sky across a picture of the whole level.
constexpr double MARGIN = 4;

} // namespace

Bitmap makeSheet(const std::vector<Bitmap>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    const glm::ivec2 pitch = pictures.front().size + GUTTER_PIXELS;
    Bitmap sheet{pitch * glm::ivec2(columns, (count + columns - 1) / columns) - GUTTER_PIXELS};
    sheet.pixels.resize(static_cast<std::size_t>(sheet.size.x) * sheet.size.y);
    for (int index = 0; index < count; ++index) {
        const Bitmap& picture = pictures[index];
        const glm::ivec2 corner = pitch * glm::ivec2(index % columns, index / columns);
        for (int y = 0; y < picture.size.y; ++y) {
            std::copy_n(&picture.at(0, y), picture.size.x, &sheet.at(corner.x, corner.y + y));
        }
    }
    return sheet;
}

Bitmap takeSmallShot(GameDriver& driver) {
    const Bitmap full = driver.headless().screenshot();
    Bitmap small{full.size / 2};
    for (int y = 0; y < small.size.y * 2; y += 2) {
        for (int x = 0; x < small.size.x * 2; x += 2) {
            const auto mean = [&](std::uint8_t Rgba::*channel) {
                return static_cast<std::uint8_t>((full.at(x, y).*channel + full.at(x + 1, y).*channel +
                                                  full.at(x, y + 1).*channel + full.at(x + 1, y + 1).*channel) /
                                                 4);
            };
            small.pixels.push_back({mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b)});
        }
    }
    return small;
}

std::vector<Bitmap> shootFourSides(GameDriver& driver, const LevelSource& level) {
    glm::dvec3 low = level.dog;
    glm::dvec3 high = level.dog;
    for (const Piece& piece : level.pieces) {
        low = glm::min(low, glm::dvec3(piece.centre - piece.reach()));
        high = glm::max(high, glm::dvec3(piece.centre + piece.reach()));
    }
    const glm::dvec3 size = high - low + MARGIN;
    const Point stage = driver.host().stage().size;

    PlayWorld& world = driver.game().gameplay().world;
    driver.game().screens.GAME_SCREEN->visual()->visible = false;
    Camera& camera = world.settings.scene->camera;
    camera.target = (low + high) / 2.0;
    camera.zoom = std::min(stage.x / std::max(size.x, size.z), stage.y / size.y);

    std::vector<Bitmap> pictures;
    for (const ViewModel* view : world.viewManager.viewsVector()) {
        for (const ViewId side : ALL_SIDES) {
            world.projection.setVisibilityOfFaces(side, side == view->id);
        }
        world.bouncyObjectsSystem.resetObjects(numberOf(view->id));
        camera.position = camera.target + view->toWorld({0, 0}, view->depthFactor);
        pictures.push_back(takeSmallShot(driver));
    }
    return pictures;
}

} // namespace zubble
