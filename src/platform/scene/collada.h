#pragma once

#include "platform/scene/mesh.h"

#include <filesystem>

namespace zubble {

/// Reads a Collada model as one mesh, with its coordinates taken as they stand in this left-handed world. The whole
/// of it wears `texture`, whatever pictures the file names. Needs no GPU context. Throws `FileError`, also for a file
/// whose elements nest deeper than any model needs, which the importer could not read safely.
MeshPtr loadCollada(const std::filesystem::path& file, TexturePtr texture);

} // namespace zubble
