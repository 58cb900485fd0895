/*
 * Loads an atlas and a bitmap font from a sheet painted on the spot, then checks the queue's
 * answers, the layout of text and finally the pixels of whole frames. The first fixture writes the
 * files and runs the queue on a test clock. The second builds on it with a stage, a renderer and a
 * device, and loads the assets before each test. Expected colours and areas follow from arithmetic
 * on the scene, so no reference pictures are needed.
 */
#include "platform/display/asset_queue.h"
#include "platform/display/atlas.h"
#include "platform/display/display_renderer.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/display/vector_shape.h"
#include "platform/gpu/gpu_device.h"
#include "platform/storage/temp_folder.h"
#include "support/pixels.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <numbers>
#include <numeric>

namespace zubble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tiles stand in reverse order and one is nested in a group, so a lookup by prefix has to
// search deeply and sort by name. All regions must lie within the 64 by 64 sheet.
constexpr std::string_view ATLAS = R"(<TextureAtlas>
    <SubTexture name="tile_001" x="32" y="0" width="32" height="32"/>
    <Group><SubTexture name="tile_000" x="0" y="0" width="32" height="32"/></Group>
    <SubTexture name="tint" x="0" y="32" width="64" height="32"/></TextureAtlas>)";

/// Solid blocks 8 wide on a pitch of 10.
constexpr std::string_view FONT = R"(<font><info size="10"/><common lineHeight="12"/><chars>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10"/>
    <char id="65" x="8" y="40" width="8" height="10" xoffset="1" yoffset="1" xadvance="10"/>
    <char id="86" x="8" y="40" width="8" height="10" xoffset="1" yoffset="1" xadvance="10"/>
    <char id="233" x="8" y="40" width="8" height="10" xoffset="1" yoffset="1" xadvance="10"/></chars>
    <kernings><kerning first="65" second="86" amount="-3"/></kernings></font>)";

class Assets : public testing::Test {
protected:
    /// A red and a half-transparent green tile over a white one.
    Assets() {
        paintBitmap(64, 64, [](int x, int y) {
            return y >= 32 ? Rgba{} : x < 32 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 128};
        }).savePng(sheet);
        queue.progressed.add(scope, [this](double share) { progress.push_back(share); });
        queue.failed.add(scope, [this](const FileError& error) { failures.push_back(error.what()); });
    }

    // Queues two items, hence progress in halves. The second start() must change nothing, and the
    // loading happens only while the clock runs.
    void load(std::string_view atlas = ATLAS, std::string_view font = FONT) {
        queue.enqueueAtlas(sheet, folder.write("sheet.xml", atlas));
        queue.enqueueFont(sheet, folder.write("blocks.fnt", font));
        queue.start();
        queue.start();
        time.run(0.1);
    }

    TempFolder folder;
    std::filesystem::path sheet = folder.path() / "sheet.png";
    TestRuntime time;
    // Takes the timers of the runtime, which therefore has to be declared before it.
    AssetQueue queue{time.runtime.timers};
    std::vector<double> progress;
    std::vector<std::string> failures;
    Scope scope;
};

TEST_F(Assets, TheQueueServesFramesByNameAndByPrefix) {
    load();
    EXPECT_THAT(progress, ElementsAre(0.5, 1));
    EXPECT_EQ(queue.getTexture("tile_001")->region, (Rect{32, 0, 32, 32}));
    EXPECT_THAT(queue.getTextures("tile"), ElementsAre(queue.getTexture("tile_000"), queue.getTexture("tile_001")));
    EXPECT_EQ(queue.getTexture("tile"), nullptr);
    EXPECT_EQ(queue.getFont("blocks")->lineHeight, 12);
}

// Each row swaps the first occurrence of one piece of a good descriptor for a bad one. The good
// piece must occur in the text, or replace() throws. Some rows break the syntax, others only the
// meaning: x = 33 with width 32 ends at 65 on a sheet of 64, and y = 60 with height 10 ends at 70.
TEST_F(Assets, ABrokenDescriptorFailsTheRunOnceAndByName) {
    const struct {
        bool inFont;
        std::string_view good;
        std::string_view bad;
    } faults[] = {
        {false, ATLAS, ""},
        {false, ATLAS, "<TextureAtlas/>"},
        {false, "</TextureAtlas>", ""},
        {false, R"(name="tint")", ""},
        {false, R"(x="32")", R"(x="33")"},
        {false, R"(x="32")", R"(x="-1")"},
        {false, R"(x="32")", R"(x="nan")"},
        {false, R"(x="32")", R"(x="3z")"},
        {false, R"(width="64")", R"(width="0")"},
        {true, R"(size="10")", R"(size="0")"},
        {true, R"(<common lineHeight="12"/>)", ""},
        {true, R"(y="40")", R"(y="60")"},
        {true, R"(id="65")", R"(id="1e300")"},
    };
    for (const auto& fault : faults) {
        std::string text(fault.inFont ? FONT : ATLAS);
        text.replace(text.find(fault.good), fault.good.size(), fault.bad);
        failures.clear();
        // The same queue serves all rows, so a failed run must leave it fit for the next one.
        load(fault.inFont ? ATLAS : text, fault.inFont ? text : FONT);
        EXPECT_THAT(failures, ElementsAre(HasSubstr(fault.inFont ? "blocks.fnt" : "sheet.xml"))) << text;
    }
    // A run with a broken item never reports that it is complete.
    EXPECT_THAT(progress, testing::Each(0.5));
}

// At size 10 a glyph covers 1 to 9 of its advance of 10, and a line is 12 high. "AV" is kerned by
// 3, so V starts at 8 and the width is 15. The unknown "?" takes no room. The space at the end of
// "AA " counts when aligning, 50 - 30 + 1 = 21, but the space at which "AAA AAA" wraps does not. A
// word too long for the box breaks after five letters.
TEST_F(Assets, TextWrapsKernsAndAlignsInItsBox) {
    load();
    const struct {
        const char* text;
        HAlign hAlign;
        VAlign vAlign;
        Rect glyphs;
    } cases[] = {
        {"AA", HAlign::Left, VAlign::Top, {1, 1, 18, 10}},
        {"AV", HAlign::Left, VAlign::Top, {1, 1, 15, 10}},
        {"A?é", HAlign::Center, VAlign::Center, {16, 15, 18, 10}},
        {"AA ", HAlign::Right, VAlign::Bottom, {21, 29, 18, 10}},
        {"AAA AAA", HAlign::Center, VAlign::Top, {11, 1, 28, 22}},
        {"A\n\nA", HAlign::Left, VAlign::Top, {1, 1, 8, 34}},
        {"AAAAAAA", HAlign::Left, VAlign::Top, {1, 1, 48, 22}},
        {"", HAlign::Left, VAlign::Top, {}},
    };
    TextField field(50, 40, "", queue.getFont("blocks"), 10);
    for (const auto& sample : cases) {
        field.text = sample.text;
        field.hAlign = sample.hAlign;
        field.vAlign = sample.vAlign;
        EXPECT_EQ(field.textBounds(), sample.glyphs) << sample.text;
    }
}

TEST_F(Assets, AutoScaleShrinksTextNoMoreThanItMust) {
    load();
    TextField field(50, 40, "AA", queue.getFont("blocks"), 20);
    field.autoScale = true;
    EXPECT_EQ(field.textBounds().height, 20);

    // With automatic scaling a word is shrunk rather than broken. Ten advances fit into 50 at size
    // 5, where the glyphs span 49.
    field.text = "AAAAAAAAAA";
    EXPECT_NEAR(field.textBounds().width, 48.5, 0.6);
    EXPECT_NEAR(field.textBounds().height, 5, 0.11);

    field.text = "A";
    field.setHeight(6);
    EXPECT_NEAR(field.textBounds().height, 5, 0.11);
}

class Drawing : public Assets {
protected:
    Drawing() { load(); }

    Bitmap draw() {
        // The black ground adds no red of its own, which redArea() depends on.
        device->beginFrame(0x000000);
        renderer.draw(*device, *stage);
        return device->readPixels();
    }

    /// How many pixels' worth of red the frame holds.
    static double redArea(const Bitmap& frame) {
        // Summing shares instead of counting pixels lets a half-covered edge pixel count as half.
        return std::accumulate(frame.pixels.begin(), frame.pixels.end(), 0.0,
                               [](double area, Rgba pixel) { return area + pixel.r / 255.0; });
    }

    Surface surface{{200, 100}};
    // Optional so that a test can replace it as after a lost context. It stands below the surface
    // it draws on, and is therefore destroyed first.
    std::optional<GpuDevice> device{std::in_place, surface};
    DisplayRenderer renderer;
    StagePtr stage = std::make_shared<Stage>(200, 100);
};

TEST_F(Drawing, PicturesTextAndSmallFiguresBlendInOrderAndSurviveALostContext) {
    stage->add<Quad>(200, 100)->setCornerColors(0, 0, 0x0000FF, 0x0000FF);
    stage->add<Image>(queue.getTexture("tile_000"));
    stage->add<Image>(queue.getTexture("tile_001"))->x = 16;
    const auto faded = stage->add<Sprite>();
    faded->alpha = 0.5;
    faded->add<Quad>(8, 8, 0x00FFFF)->alpha = 0.5;
    const auto tinted = stage->add<Image>(queue.getTexture("tint"));
    tinted->x = 60;
    tinted->scaleX = 0.5;
    tinted->setColor(0xFF8000);
    stage->add<TextField>(40, 40, "A", queue.getFont("blocks"), 20, 0xFFFC8D)->x = 140;

    const Bitmap frame = draw();
    // Halfway down the gradient from black to blue.
    EXPECT_TRUE(shows(frame, 100, 50, 0x000080));
    EXPECT_TRUE(shows(frame, 12, 16, 0xFF0000));
    // Green with alpha 128 over red leaves 255 - 128 = 127 of the red, 0x7F.
    EXPECT_TRUE(shows(frame, 24, 16, 0x7F8000));
    // The alphas of parent and child multiply to 0.25, so cyan over red leaves three quarters of
    // the red, 0xBF, and adds 0x40 of green and blue.
    EXPECT_TRUE(shows(frame, 4, 4, 0xBF4040));
    EXPECT_TRUE(shows(frame, 76, 16, 0xFF8000));
    EXPECT_TRUE(shows(frame, 160, 20, 0xFFFC8D));
    // Just left of the glyph, which starts at 152, the gradient shows through: 20.5 / 100 * 255 is
    // about 0x34.
    EXPECT_TRUE(shows(frame, 150, 20, 0x000034));
    EXPECT_EQ(device->drawCalls(), 3) << "the gradient, the atlas with the small quad, the font";

    int restorations = 0;
    queue.texturesRestored.add(scope, [&] { ++restorations; });
    // Destroys the old device before it builds the new one.
    device.emplace(surface);
    queue.restoreTextures(*device);
    // With the picture gone, the next frame can only match if restoreTextures() has already
    // brought back all it needs.
    std::filesystem::remove(sheet);
    EXPECT_EQ(restorations, 1);
    EXPECT_EQ(draw().pixels, frame.pixels);
}

TEST_F(Drawing, NestedClipsIntersectOnAStretchedStage) {
    // Half the size of the surface, so one stage unit is two pixels.
    stage->size = {100, 50};
    const auto outer = stage->add<Sprite>();
    outer->setPosition(10, 5);
    outer->clipRect = Rect{0, 0, 30, 10};
    const auto inner = outer->add<Sprite>();
    // On the stage the outer clip spans 10 to 40 by 5 to 15, and the inner one starts at x = 30.
    // They share 10 by 10 units, which is 20 by 20 pixels starting at (60, 10).
    inner->clipRect = Rect{20, -50, 100, 100};
    inner->add<Quad>(100, 100, 0xFF0000)->setPosition(-10, -10);
    // Drawn after the clipped branch and outside its clip, to show that the clip ends with its
    // branch.
    stage->add<Quad>(5, 5, 0x00FF00);

    const Bitmap frame = draw();
    EXPECT_EQ(redArea(frame), 20 * 20);
    EXPECT_TRUE(shows(frame, 60, 10, 0xFF0000));
    EXPECT_TRUE(shows(frame, 2, 2, 0x00FF00));
}

TEST_F(Drawing, WhatCannotBeSeenCostsNoDrawCall) {
    stage->add<Quad>(200, 100)->alpha = 0;
    stage->add<Quad>(200, 100)->visible = false;
    // Its left edge lies exactly on the right edge of the stage.
    stage->add<Image>(queue.getTexture("tint"))->x = 200;
    draw();
    EXPECT_EQ(device->drawCalls(), 0);
}

TEST_F(Drawing, MoreQuadsThanOneCallHoldsAreAllDrawn) {
    const auto batch = stage->add<QuadBatch>();
    Quad dot(1, 1, 0xFF0000);
    // 20,000 quads have 80,000 corners, more than 16-bit indices can address. They tile the frame
    // without overlapping, so a lost one shows up as missing area.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            dot.setPosition(x, y);
            batch->add(dot);
        }
    }
    EXPECT_EQ(redArea(draw()), 200 * 100);
}

TEST_F(Drawing, FineDetailDoesNotSparkleWhenItIsDrawnSmall) {
    paintBitmap(256, 256, [](int x, int) { return Rgba::opaque(x % 2 ? WHITE : 0); }).savePng(sheet);
    stage->add<Image>(loadPicture(sheet))->setScale(0.3);
    const Bitmap frame = draw();
    // At scale 0.3 a pixel spans more than three stripes, so each must come out as their mean. The
    // picture is about 77 pixels wide, and the columns near its sides are left out.
    for (int x = 2; x < 70; ++x) {
        EXPECT_TRUE(shows(frame, x, 30, 0x808080));
    }
}

TEST_F(Drawing, ShapesCoverTheirTrueAreaWithSmoothEdges) {
    using std::numbers::pi;
    const auto shape = stage->add<VectorShape>();
    // The broken offsets put even straight edges between pixels, so that smoothing has something
    // to do.
    shape->setPosition(10.3, 10.6);
    shape->setScale(2);
    const auto expectArea = [&](double area) {
        const Bitmap frame = draw();
        // Scaling by 2 in both directions makes the area four times as large.
        EXPECT_NEAR(redArea(frame), 4 * area, 4 * area * 0.01);
        EXPECT_GT(std::ranges::count_if(frame.pixels, [](Rgba pixel) { return pixel.r > 20 && pixel.r < 235; }), 40);
        // Also returns the pen to the origin, where the next figure may start without a moveTo().
        shape->clear();
    };

    shape->beginFill(0xFF0000);
    shape->drawCircle(20, 20, 15);
    expectArea(pi * 15 * 15);

    shape->beginFill(0xFF0000, 0.5);
    shape->drawRoundRect(0, 0, 60, 30, 10);
    // Each rounded corner loses a quarter of (4 - pi) * 10 * 10, and half opacity halves the red.
    expectArea((60 * 30 - (4 - pi) * 100) / 2);

    shape->beginFill(0xFF0000);
    // A concave outline from (0, 0): a 30 by 30 square with a notch 10 wide and 20 deep. Filling
    // its hull would give 900 instead of 700.
    for (const Point corner : {Point(0, 30), {30, 30}, {30, 0}, {20, 0}, {20, 20}, {10, 20}, {10, 0}}) {
        shape->lineTo(corner.x, corner.y);
    }
    shape->endFill();
    expectArea(30 * 30 - 10 * 20);

    shape->lineStyle(2, 0xFF0000);
    shape->drawRect(0, 0, 30, 20);
    shape->moveTo(40, 0);
    shape->lineTo(70, 40);
    expectArea(2 * 100 + 2 * 50);

    shape->lineStyle(0.25, 0xFF0000);
    shape->lineTo(84, 13);
    shape->lineTo(0, 26);
    // Each stroke is 85 long, since 84² + 13² = 85². At 0.25 it is only half a pixel thick on
    // screen and must turn fainter, not vanish or grow.
    expectArea(0.25 * 2 * 85);
}

} // namespace
} // namespace zubble
