#pragma once

#include <filesystem>

namespace zubble {

class AudioRegistry;

namespace SoundBundle {

/// Loads every piece of music and every effect of the game before it returns. Throws `FileError`.
void load(AudioRegistry& registry, const std::filesystem::path& dataFolder);

} // namespace SoundBundle
} // namespace zubble
