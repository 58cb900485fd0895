/*
 * Command-line tool that builds one level source, or all those in a folder and its subfolders.
 * `run` hands the sources to `build` one by one and carries on after a failed one, so a single
 * mistake does not hold up the rest, but the exit code still reports it.
 */
#include "levels/course.h"
#include "levels/level_writer.h"
#include "levels/statement.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

using namespace zubble;
namespace fs = std::filesystem;

std::vector<fs::path> findSources(const fs::path& source) {
    // A path that is no folder is taken whatever its extension; only the search below filters.
    if (!fs::is_directory(source)) {
        return {source};
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        if (entry.path().extension() == ".level") {
            files.push_back(entry.path());
        }
    }
    // A directory is listed in no particular order; sorting keeps the messages in the same order
    // from run to run.
    std::ranges::sort(files);
    return files;
}

void build(const fs::path& source, const fs::path& outputFolder) {
    const std::optional<SingleLevelData> entry = levelOfSource(source);
    if (!entry) {
        throw SourceError(remarkAt(source, 1, "no level of the catalogue has this file name"));
    }
    const CheckedLevel level = loadLevelSource(source);
    for (const std::string& warning : level.warnings) {
        fmt::print(stderr, "{}\n", warning);
    }
    fs::create_directories(outputFolder);
    // The catalogue names the output, not the source. `filename` drops the folders of the game's
    // own path, so the file lands directly in the output folder.
    writeLevelFile(level.source, outputFolder / fs::path(levelFilePath(entry->levelName)).filename());
}

int run(int argc, char** argv) {
    CLI::App commandLine("Checks level sources and writes the files that the game loads.");
    std::string source;
    std::string outputFolder;
    commandLine.add_option("SOURCE", source, "A .level file, or a folder of them")
        ->required()
        ->check(CLI::ExistingPath);
    commandLine.add_option("OUT_DIR", outputFolder, "Usually data/level")->required();
    CLI11_PARSE(commandLine, argc, argv);

    int exitCode = EXIT_SUCCESS;
    for (const fs::path& file : findSources(source)) {
        try {
            // File system errors are runtime errors as well, so a folder that cannot be created
            // also fails just this source.
            build(file, outputFolder);
        } catch (const std::runtime_error& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            exitCode = EXIT_FAILURE;
        }
    }
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "build_levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
