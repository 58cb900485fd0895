// Preloaded into the real program, so that the game itself carries no measuring code.

#include "frame_record.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static std::FILE* const log = std::fopen(std::getenv(zubble::FRAME_LOG_VARIABLE), "wb");

    present(window);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    const zubble::FrameRecord record{now.count(), static_cast<double>(std::clock()) / CLOCKS_PER_SEC};
    std::fwrite(&record, sizeof record, 1, log);
    std::fflush(log);
}
