#pragma once

#include "platform/gpu/texture.h"

namespace zubble {

/// Decodes the file into the GL texture that is bound, and says whether that now has mipmaps. Throws `FileError`.
bool fillBoundTexture(const Texture& texture);

} // namespace zubble
