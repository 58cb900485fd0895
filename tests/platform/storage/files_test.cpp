/*
 * Runs the require, read and append operations of the storage code against a pipe, a folder and a
 * link to the pipe, and expects each of the nine attempts to end in a printed refusal that names
 * the path.
 */
#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"
#include "support/child_process.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <functional>

namespace zubble {
namespace {

TEST(Files, OnlyARegularFileIsOpenedAndNothingIsWaitedFor) {
    const TempFolder folder;
    const auto pipe = folder.path() / "pipe";
    // Opening a pipe for reading blocks until a writer appears, and here none does, so an
    // operation that opened it in the plain way would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    std::filesystem::create_directory(folder.path() / "folder");
    std::filesystem::create_symlink(pipe, folder.path() / "link");

    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> operations[] = {
        {"require", requireRegularFile},
        {"read", [](const std::filesystem::path& file) { readFile(file); }},
        {"append", [](const std::filesystem::path& file) { appendToFile(file, "a line\n"); }},
    };
    for (const auto& operation : operations) {
        for (const char* name : {"pipe", "folder", "link"}) {
            SCOPED_TRACE(fmt::format("{} {}", operation.first, name));
            EXPECT_ENDS_PRINTING(reportRefusal([&] { operation.second(folder.path() / name); }),
                                 fmt::format("^zubble: [^\n]*/{}: not a regular file\n$", name));
        }
    }
}

} // namespace
} // namespace zubble
