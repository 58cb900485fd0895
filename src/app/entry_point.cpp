/*
 * Starts the program: it describes the game to the window host, which calls the factory with its
 * services to build Main and supplies the exit code.
 */
#include "app/main.h"
#include "model/settings.h"
#include "platform/host/window_host.h"
#include "screens/layout.h"

int main(int argc, char** argv) {
    using namespace zubble;
    const ProgramInfo program{.name = "zubble",
                              .title = std::string(Settings::GAME_NAME),
                              .version = ZUBBLE_VERSION,
                              .stage = Layout::STAGE_LIMITS};
    return runInWindow(argc, argv, program, [](const HostServices& host) { return std::make_unique<Main>(host); });
}
