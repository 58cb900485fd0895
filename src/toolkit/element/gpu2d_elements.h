/*
 * Adapts objects of the GPU 2D display list to the toolkit's element interfaces. One template does
 * the work common to all kinds, and the image, sprite, text field and shape classes add what is
 * particular to them. The template's reference accessors hand out the origin's own fields, so a
 * write through them changes the displayed object directly. The origin is held by shared pointer
 * and can therefore outlive its element.
 */
#pragma once

#include "platform/display/quad.h"
#include "platform/display/sprite.h"
#include "platform/display/text_field.h"
#include "platform/display/vector_shape.h"
#include "toolkit/element/graphic_element.h"

namespace zubble {

/// What every element of the GPU 2D display list does: it forwards `Interface` to the `Origin` that it owns.
template <typename Interface, typename Origin>
class AGpu2dElement : public Interface {
public:
    // Shares ownership: whoever keeps the result keeps the object alive, even without the element.
    DisplayObjectPtr origin() const override { return _origin; }
    std::string_view type() const override { return DisplayConsts::ELEMENT_TYPE_GPU2D; }

    double width() const override { return _origin->width(); }
    void setWidth(double value) override { _origin->setWidth(value); }
    double height() const override { return _origin->height(); }
    void setHeight(double value) override { _origin->setHeight(value); }

    // The reference allows the field to be changed in place, for instance by a tween, but it is
    // valid only as long as the origin lives.
    double& scaleX() override { return _origin->scaleX; }
    double& scaleY() override { return _origin->scaleY; }
    double& x() override { return _origin->x; }
    double& y() override { return _origin->y; }
    bool& visible() override { return _origin->visible; }
    double& alpha() override { return _origin->alpha; }
    std::string& name() override { return _origin->name; }

    void removeThisFromParent(bool disposing = false) override {
        // Comes before the disposal, so that listeners to `removedFromStage` are still connected
        // while the object leaves.
        _origin->removeFromParent();
        if (disposing) {
            // A virtual call, so a shape also loses its drawing here.
            this->dispose();
        }
    }

    void putOnTopOfTheParent() override {
        if (Sprite* parent = _origin->parent()) {
            // Relies on `addChild` moving an object that is already a child to the end of the
            // list. An object without a parent is left alone.
            parent->addChild(_origin);
        }
    }

    // Cuts the connections but leaves the object in its parent; `removeThisFromParent(true)` does
    // both.
    void dispose() override {
        _origin->scope.reset();
        _origin->touched.removeAll();
        _origin->addedToStage.removeAll();
        _origin->removedFromStage.removeAll();
    }

    void setButtonMode(bool on) override { _origin->useHandCursor = on; }

    void addListener(ElementEvent event, ElementListener& listener) override {
        // The connection is tied to the scope of the listener, not to that of this element.
        withSignalOf(event, [&](auto& signal, auto method) { signal.add(listener.scope, &listener, method); });
    }

    void removeListener(ElementEvent event, ElementListener& listener) override {
        // Names the same listener and method that `addListener` connected, so other listeners to
        // the event stay.
        withSignalOf(event, [&](auto& signal, auto method) { signal.remove(&listener, method); });
    }

    void alignPivot(HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center) override {
        _origin->alignPivot(horizontal, vertical);
    }

protected:
    // The object must not be null, because the accessors use it without a test.
    explicit AGpu2dElement(std::shared_ptr<Origin> object) : _origin(std::move(object)) {}

    // The pointer is const, so an element keeps one origin for its whole life, while the object
    // behind it may change.
    const std::shared_ptr<Origin> _origin;

private:
    /// Calls `use` with the origin's signal for the event, and the listener's method for it.
    void withSignalOf(ElementEvent event, const auto& use) {
        // The signals carry different arguments, which is why `use` is generic. A new event needs
        // a case here, or adding a listener for it would do nothing.
        switch (event) {
        case ElementEvent::Touch:
            return use(_origin->touched, &ElementListener::touched);
        case ElementEvent::AddedToStage:
            return use(_origin->addedToStage, &ElementListener::addedToStage);
        case ElementEvent::RemovedFromStage:
            return use(_origin->removedFromStage, &ElementListener::removedFromStage);
        }
    }
};

class Gpu2dImage final : public AGpu2dElement<IGraphicElement, Image> {
public:
    explicit Gpu2dImage(SubTexturePtr texture) : AGpu2dElement(std::make_shared<Image>(std::move(texture))) {}

    std::string_view subType() const override { return DisplayConsts::ELEMENT_SUB_TYPE_GPU2D_IMAGE; }
    /// Of the same texture.
    std::unique_ptr<IGraphicElement> newInstance() const override;
};

class Gpu2dSprite final : public AGpu2dElement<IGraphicContainerElement, Sprite> {
public:
    Gpu2dSprite() : AGpu2dElement(std::make_shared<Sprite>()) {}

    std::string_view subType() const override { return DisplayConsts::ELEMENT_SUB_TYPE_GPU2D_SPRITE; }
    /// Empty.
    std::unique_ptr<IGraphicElement> newInstance() const override;

    // Appending is inserting at the present count: with 3 children the new one gets index 3.
    IGraphicElement& addElement(IGraphicElement& element) override { return addElementAt(element, numChildren()); }
    IGraphicElement& addElementAt(IGraphicElement& element, int index) override;
    IGraphicElement& removeElement(IGraphicElement& element) override;

    int numChildren() const override { return _origin->numChildren(); }
    // Gives the child's display object, not the element that wraps it, since the sprite keeps no
    // elements.
    DisplayObjectPtr getChildAt(int index) const override { return _origin->getChildAt(index); }
    // The result may be the last owner of the child, in which case dropping it destroys the
    // object.
    DisplayObjectPtr removeChildAt(int index) override { return _origin->removeChildAt(index); }

    Point globalToLocal(Point point) const override { return _origin->globalToLocal(point); }
    Point localToGlobal(Point point) const override { return _origin->localToGlobal(point); }
};

/// The display list draws with bitmap fonts, so the font's name and weight are only kept: the glyphs are those of
/// the origin's `font`.
class Gpu2dTextField final : public AGpu2dElement<ITextFieldElement, TextField> {
public:
    // With the defaults the box is 1 by 1. The prototype that `registerGpu2d` makes is such a
    // field, so those made from it need a size from their user.
    explicit Gpu2dTextField(int boxWidth = 1, int boxHeight = 1, std::string initialText = {},
                            std::string initialFontName = "Verdana", double initialFontSize = 12, Rgb color = 0,
                            bool isBold = false);

    std::string_view subType() const override { return DisplayConsts::ELEMENT_SUB_TYPE_GPU2D_TEXT_FIELD; }
    /// With the same size in whole pixels, text, font and colour; without the border and the auto-scaling.
    std::unique_ptr<IGraphicElement> newInstance() const override;

    std::string& text() override { return _origin->text; }
    double& fontSize() override { return _origin->fontSize; }
    // Refers to the wrapper's own copy, as `fontName` does. A write does not reach the origin and
    // shows up only in what `newInstance` passes on.
    bool& bold() override { return _bold; }
    std::string& fontName() override { return _fontName; }
    bool& border() override { return _origin->border; }
    bool& autoScale() override { return _origin->autoScale; }
    void setColor(Rgb color) override { _origin->color = color; }

private:
    std::string _fontName;
    bool _bold;
};

// Keeps no drawing state of its own: fills, lines and figures go straight to the origin, in the
// order of the calls.
class Gpu2dShape final : public AGpu2dElement<IGraphicShapeElement, VectorShape> {
public:
    Gpu2dShape() : AGpu2dElement(std::make_shared<VectorShape>()) {}

    std::string_view subType() const override { return DisplayConsts::ELEMENT_SUB_TYPE_GPU2D_SHAPE; }
    /// Without the drawing.
    std::unique_ptr<IGraphicElement> newInstance() const override;
    /// Also clears the drawing.
    void dispose() override;

    void beginFill(Rgb color, double fillAlpha = 1) override { _origin->beginFill(color, fillAlpha); }
    void drawRect(const Rect& area) override { _origin->drawRect(area.x, area.y, area.width, area.height); }
    void drawRoundRect(const Rect& area, double cornerRadius) override;
    void drawCircle(Point centre, double radius) override { _origin->drawCircle(centre.x, centre.y, radius); }
    void endFill() override { _origin->endFill(); }
    // The default thickness is NaN, which is unequal even to itself, so a test for it needs
    // `std::isnan` and not a comparison. It is passed to the origin unchanged.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), Rgb color = 0,
                   double lineAlpha = 1) override;
    void lineTo(Point point) override { _origin->lineTo(point.x, point.y); }
    void moveTo(Point point) override { _origin->moveTo(point.x, point.y); }
};

} // namespace zubble
