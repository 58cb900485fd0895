#pragma once

#include "platform/display/display_object.h"
#include "platform/gpu/bitmap.h"

#include <limits>
#include <string_view>

namespace zubble {

/// The kinds of element. Only the GPU 2D ones have implementations.
namespace DisplayConsts {

inline constexpr std::string_view ELEMENT_TYPE_GPU2D = "ELEMENT_TYPE_GPU2D";
inline constexpr std::string_view ELEMENT_TYPE_DISPLAY_OBJECT = "ELEMENT_TYPE_DISPLAY_OBJECT";
inline constexpr std::string_view ELEMENT_SUB_TYPE_GPU2D_IMAGE = "ELEMENT_SUB_TYPE_GPU2D_IMAGE";
inline constexpr std::string_view ELEMENT_SUB_TYPE_DISPLAY_OBJECT_SPRITE = "ELEMENT_SUB_TYPE_DISPLAY_OBJECT_SPRITE";
inline constexpr std::string_view ELEMENT_SUB_TYPE_GPU2D_SPRITE = "ELEMENT_SUB_TYPE_GPU2D_SPRITE";
inline constexpr std::string_view ELEMENT_SUB_TYPE_GPU2D_TEXT_FIELD = "ELEMENT_SUB_TYPE_GPU2D_TEXT_FIELD";
inline constexpr std::string_view ELEMENT_SUB_TYPE_DISPLAY_SHAPE = "ELEMENT_SUB_TYPE_DISPLAY_SHAPE";
inline constexpr std::string_view ELEMENT_SUB_TYPE_GPU2D_SHAPE = "ELEMENT_SUB_TYPE_GPU2D_SHAPE";
inline constexpr std::string_view ELEMENT_SUB_TYPE_GPU2D_MOVIE = "ELEMENT_SUB_TYPE_GPU2D_MOVIE";
inline constexpr std::string_view ELEMENT_SUB_TYPE_DISPLAY_OBJECT_MOVIE_CLIP =
    "ELEMENT_SUB_TYPE_DISPLAY_OBJECT_MOVIE_CLIP";

} // namespace DisplayConsts

enum class ElementEvent { Touch, AddedToStage, RemovedFromStage };

/// Hears the events of the elements that it is added to, for as long as it lives.
class ElementListener {
public:
    virtual ~ElementListener() = default;

    virtual void touched(const Touch&) {}
    virtual void addedToStage() {}
    virtual void removedFromStage() {}

    Scope scope;
};

/// A display object, whatever draws it.
class IGraphicElement {
public:
    virtual ~IGraphicElement() = default;

    virtual DisplayObjectPtr origin() const = 0;
    /// Texts of `DisplayConsts`.
    virtual std::string_view type() const = 0;
    virtual std::string_view subType() const = 0;

    virtual double width() const = 0;
    virtual void setWidth(double value) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double value) = 0;

    // The properties that are plain values, to read, to write or to tween.
    virtual double& scaleX() = 0;
    virtual double& scaleY() = 0;
    virtual double& x() = 0;
    virtual double& y() = 0;
    virtual bool& visible() = 0;
    virtual double& alpha() = 0;
    virtual std::string& name() = 0;

    /// A new element of the same kind, in no parent.
    virtual std::unique_ptr<IGraphicElement> newInstance() const = 0;

    virtual void removeThisFromParent(bool disposing = false) = 0;
    /// Does nothing without a parent.
    virtual void putOnTopOfTheParent() = 0;
    /// Ends the element's tweens and removes its listeners.
    virtual void dispose() = 0;
    /// Whether the pointer is a hand over it.
    virtual void setButtonMode(bool on) = 0;

    /// Adding a listener twice for one event changes nothing.
    virtual void addListener(ElementEvent event, ElementListener& listener) = 0;
    virtual void removeListener(ElementEvent event, ElementListener& listener) = 0;

    virtual void alignPivot(HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center) = 0;
};

class ITextFieldElement : public IGraphicElement {
public:
    virtual std::string& text() = 0;
    virtual double& fontSize() = 0;
    virtual bool& bold() = 0;
    virtual std::string& fontName() = 0;
    virtual bool& border() = 0;
    virtual bool& autoScale() = 0;
    virtual void setColor(Rgb color) = 0;
};

class IGraphicContainerElement : public IGraphicElement {
public:
    /// These three give the element back. The container shares its origin, not the element itself.
    virtual IGraphicElement& addElement(IGraphicElement& element) = 0;
    virtual IGraphicElement& addElementAt(IGraphicElement& element, int index) = 0;
    /// Does nothing when the element is not a child.
    virtual IGraphicElement& removeElement(IGraphicElement& element) = 0;

    virtual int numChildren() const = 0;
    virtual DisplayObjectPtr getChildAt(int index) const = 0;
    virtual DisplayObjectPtr removeChildAt(int index) = 0;

    virtual Point globalToLocal(Point point) const = 0;
    virtual Point localToGlobal(Point point) const = 0;
};

class IGraphicShapeElement : public IGraphicElement {
public:
    virtual void beginFill(Rgb color, double fillAlpha = 1) = 0;
    virtual void drawRect(const Rect& area) = 0;
    virtual void drawRoundRect(const Rect& area, double cornerRadius) = 0;
    virtual void drawCircle(Point centre, double radius) = 0;
    virtual void endFill() = 0;
    /// Without a thickness no lines are drawn.
    virtual void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), Rgb color = 0,
                           double lineAlpha = 1) = 0;
    virtual void lineTo(Point point) = 0;
    virtual void moveTo(Point point) = 0;
};

} // namespace zubble
