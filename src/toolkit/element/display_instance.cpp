/*
 * Creates display elements by asking registered prototypes for new instances, or by passing a
 * named texture to a registered function. `registerGpu2d` supplies the GPU 2D versions, after
 * which callers need only the interfaces.
 */
#include "toolkit/element/display_instance.h"

#include "toolkit/element/gpu2d_elements.h"

namespace zubble {
namespace {

// `newInstance` returns the general element type, hence the cast back, which is not checked at run
// time. `release` hands the ownership to the new pointer.
template <typename Element>
std::unique_ptr<Element> instanceOf(const std::unique_ptr<Element>& prototype) {
    // `newInstance` promises an element of the prototype's own kind.
    return std::unique_ptr<Element>(prototype ? static_cast<Element*>(prototype->newInstance().release()) : nullptr);
}

} // namespace

void DisplayInstance::registerGpu2d(const IAssetFactory& assets) {
    textFieldPrototype = std::make_unique<Gpu2dTextField>();
    containerPrototype = std::make_unique<Gpu2dSprite>();
    shapePrototype = std::make_unique<Gpu2dShape>();
    newDisplayElementClass = [](SubTexturePtr texture) { return std::make_unique<Gpu2dImage>(std::move(texture)); };
    // Only the address is kept, so the assets must outlive the lookups made through this object.
    assetFactory = &assets;
}

std::unique_ptr<IGraphicContainerElement> DisplayInstance::newContainerElement() const {
    return instanceOf(containerPrototype);
}

std::unique_ptr<ITextFieldElement> DisplayInstance::newTextFieldElement() const {
    return instanceOf(textFieldPrototype);
}

std::unique_ptr<IGraphicShapeElement> DisplayInstance::newShapeElement() const {
    return instanceOf(shapePrototype);
}

std::unique_ptr<IGraphicElement> DisplayInstance::newDisplayElementById(std::string_view id) const {
    SubTexturePtr texture = assetFactory ? assetFactory->getTexture(id) : nullptr;
    // An unknown id stops here, so the function is not called with a null texture.
    return texture && newDisplayElementClass ? newDisplayElementClass(std::move(texture)) : nullptr;
}

} // namespace zubble
