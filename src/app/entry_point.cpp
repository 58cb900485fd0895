#include "app/main.h"
#include "model/settings.h"
#include "platform/host/window_host.h"

int main(int argc, char** argv) {
    using namespace zubble;
    const ProgramInfo program{.name = "zubble", .title = std::string(Settings::GAME_NAME), .version = ZUBBLE_VERSION};
    return runInWindow(argc, argv, program, [](const HostServices& host) { return std::make_unique<Main>(host); });
}
