#pragma once

#include "model/catalogue.h"
#include "platform/storage/temp_folder.h"

namespace zubble {

inline const std::filesystem::path SHIPPED_DATA = ZUBBLE_SOURCE_DIR "/data";

/// A data folder with the shipped pictures and sounds, in which another file is the first level.
struct StagedData : TempFolder {
    explicit StagedData(const std::filesystem::path& firstLevel) {
        for (const char* folder : {"assets", "sounds"}) {
            std::filesystem::create_directory_symlink(SHIPPED_DATA / folder, path() / folder);
        }
        const auto file = path() / levelFilePath(LevelsDataCollection().findLevel(0, 0, false)->levelName);
        std::filesystem::create_directory(file.parent_path());
        std::filesystem::copy_file(firstLevel, file);
    }
};

} // namespace zubble
