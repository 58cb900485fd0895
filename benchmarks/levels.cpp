/*
 * Writes synthetic levels of a chosen size as JSON, and finds the largest shipped level. A
 * benchmark registered through levelSizes gets a cube count as its argument, which CubeLevelFile
 * reads back from the state and hands to levelOf.
 */
#include "levels.h"

#include "model/level_file.h"
#include "staged_data.h"
#include "world/jorvel.h"

#include <fmt/format.h>

namespace zubble {
namespace {

std::string levelOf(int cubes) {
    constexpr int ROW = 100;
    std::vector<std::string> components;
    std::vector<std::string> entities;
    const auto component = [&](std::string_view kind, const std::string& fields) {
        // The id is one more than the number stored so far, which is the size returned below: the
        // first component gets 1.
        components.push_back(
            fmt::format(R"({{"id":{},"type":"c::{}","properties":{{{}}}}})", components.size() + 1, kind, fields));
        return components.size();
    };
    const auto point = [](int x, int y, int z) {
        return fmt::format(R"("x":{{"type":"int","value":{}}},"y":{{"type":"int","value":{}}},)"
                           R"("z":{{"type":"int","value":{}}})",
                           x, y, z);
    };
    const auto kind = [](std::string_view type, std::string_view subType) {
        return fmt::format(R"("type":{{"type":"String","value":"{}"}},"subType":{{"type":"String","value":"{}"}})",
                           type, subType);
    };
    const auto entity = [&](const std::string& name, const std::vector<std::size_t>& ids) {
        entities.push_back(fmt::format(R"({{"name":"{}","components":[{}]}})", name, fmt::join(ids, ",")));
    };

    entity(PLAYER_ENTITY_NAME, {component("TypeC", kind("player", "")), component("PosC", point(0, 1, 0))});
    for (int cube = 0; cube < cubes; ++cube) {
        // Cube 250 lands at (50, -2, 50). With x equal to z, a row stays spread out whether seen
        // along x or along z.
        const int across = cube % ROW;
        const int y = -(cube / ROW);
        const bool moves = across == ROW - 1;
        const char* subType = moves ? "p_moving" : cube % 10 == 5 ? "p_prohibited" : "p_b";
        std::vector ids{component("TypeC", kind("p", subType)), component("PosC", point(across, y, across)),
                        component("CubeC", R"("walls":{"type":"int","value":15})")};
        // The last column moves outwards, from x 99 to 103, where no other cube stands.
        if (moves) {
            ids.push_back(component("MovingC", point(across + 4, y, across)));
        }
        entity(createEntityId(across, y, across), ids);
    }
    return fmt::format(R"({{"components":[{}],"entities":[{}]}})", fmt::join(components, ","),
                       fmt::join(entities, ","));
}

} // namespace

// The folder is declared before the path, so it exists when the file is written into it.
CubeLevelFile::CubeLevelFile(const benchmark::State& state)
    : path(folder.write("level.json", levelOf(static_cast<int>(state.range())))) {}

void levelSizes(benchmark::internal::Benchmark* measurement) {
    measurement->ArgName("cubes")->Arg(1000)->Arg(3000)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

std::filesystem::path largestLevel() {
    std::pair<std::size_t, std::filesystem::path> largest;
    for (const auto& file : std::filesystem::directory_iterator(SHIPPED_DATA / "level")) {
        // Pairs compare by object count, then by path, so the listing order does not decide a tie.
        // An empty folder yields an empty path.
        largest = std::max(largest, {readLevelFile(file).size(), file});
    }
    return largest.second;
}

} // namespace zubble
