#pragma once

#include "toolkit/asset_factory.h"
#include "toolkit/element/graphic_element.h"

#include <functional>

namespace zubble {

/// Makes elements without naming their classes, from the prototypes that are registered in its fields.
class DisplayInstance {
public:
    std::unique_ptr<IGraphicContainerElement> containerPrototype;
    std::unique_ptr<ITextFieldElement> textFieldPrototype;
    std::unique_ptr<IGraphicShapeElement> shapePrototype;
    /// Makes the image element of a texture.
    std::function<std::unique_ptr<IGraphicElement>(SubTexturePtr)> newDisplayElementClass;
    /// Not owned.
    const IAssetFactory* assetFactory = nullptr;

    /// Fills every field: the GPU 2D elements with their defaults, and this source of textures.
    void registerGpu2d(const IAssetFactory& assets);

    /// Each gives null when what it needs is not registered.
    std::unique_ptr<IGraphicContainerElement> newContainerElement() const;
    std::unique_ptr<ITextFieldElement> newTextFieldElement() const;
    std::unique_ptr<IGraphicShapeElement> newShapeElement() const;
    /// Null also for an unknown texture.
    std::unique_ptr<IGraphicElement> newDisplayElementById(std::string_view id) const;
};

} // namespace zubble
