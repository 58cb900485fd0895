/*
 * Checks the element factory and the elements it makes. One factory is left unregistered and must
 * return null; the others are fed by a stub with a single texture. From there the tests compare
 * clones with their prototypes, then put elements on a stage to see how stacking order decides who
 * hears a touch.
 */
#include "platform/display/stage.h"
#include "toolkit/element/display_instance.h"

#include <gtest/gtest.h>

namespace zubble {
namespace {

struct OneTexture : IAssetFactory {
    SubTexturePtr getTexture(std::string_view name) const override {
        // Any name but "bone" gives null, which is how the factory learns that an element cannot
        // be made.
        return name == "bone" ? std::make_shared<SubTexture>(SubTexture{.region = {0, 0, 30, 20}}) : nullptr;
    }
};

struct Elements : testing::Test {
    // The members below are already built when this body runs, and `assets` outlives `elements`
    // because it is declared first.
    Elements() { elements.registerGpu2d(assets); }

    OneTexture assets;
    DisplayInstance elements;
};

TEST(DisplayInstance, MakesNothingBeforeRegistration) {
    const DisplayInstance elements;
    EXPECT_EQ(elements.newContainerElement(), nullptr);
    EXPECT_EQ(elements.newTextFieldElement(), nullptr);
    EXPECT_EQ(elements.newShapeElement(), nullptr);
    EXPECT_EQ(elements.newDisplayElementById("bone"), nullptr);
}

TEST_F(Elements, ClonesTakeOnlyWhatDefinesTheirKind) {
    ITextFieldElement& prototype = *elements.textFieldPrototype;
    prototype.text() = "WOOF";
    prototype.bold() = prototype.border() = true;
    // The clone reports 40 for 40.7, so the fraction is dropped. Text and boldness carry over, but
    // the border does not.
    prototype.setWidth(40.7);
    const auto text = elements.newTextFieldElement();
    EXPECT_NE(text->origin(), prototype.origin());
    EXPECT_EQ(text->text(), "WOOF");
    EXPECT_TRUE(text->bold());
    EXPECT_FALSE(text->border());
    EXPECT_EQ(text->width(), 40);

    elements.shapePrototype->beginFill(WHITE);
    elements.shapePrototype->drawRect({0, 0, 5, 5});
    EXPECT_EQ(elements.shapePrototype->width(), 5);
    // A new shape starts empty: the rectangle drawn on the prototype stays with the prototype
    // until it is removed from its parent with `true`.
    EXPECT_EQ(elements.newShapeElement()->width(), 0);
    elements.shapePrototype->removeThisFromParent(true);
    EXPECT_EQ(elements.shapePrototype->width(), 0);

    EXPECT_EQ(elements.newDisplayElementById("bone")->newInstance()->width(), 30);
    EXPECT_EQ(elements.newDisplayElementById("cat"), nullptr);
}

TEST_F(Elements, StackAndHearTouchesOnTheDisplayList) {
    struct Counter : ElementListener {
        void touched(const Touch&) override { ++touches; }
        int touches = 0;
    } counter;

    const auto stage = std::make_shared<Stage>(100, 100);
    const auto container = elements.newContainerElement();
    const auto lower = elements.newDisplayElementById("bone");
    const auto upper = lower->newInstance();
    stage->addChild(container->origin());
    container->addElement(*upper);
    // `lower` has no parent yet, so both this and the next call must do nothing, leaving one
    // child.
    container->removeElement(*lower);
    lower->putOnTopOfTheParent();
    EXPECT_EQ(container->numChildren(), 1);

    // At index 0 `lower` lies under `upper`, which has the same size and takes the touch at (5,
    // 5).
    container->addElementAt(*lower, 0).addListener(ElementEvent::Touch, counter);
    stage->beginTouch(1, {5, 5});
    EXPECT_EQ(counter.touches, 0);

    lower->putOnTopOfTheParent();
    stage->beginTouch(2, {5, 5});
    // Removed between the start and the end of the touch, so only the start is counted.
    lower->removeListener(ElementEvent::Touch, counter);
    stage->endTouch(2, {5, 5});
    EXPECT_EQ(counter.touches, 1);
}

} // namespace
} // namespace zubble
