#pragma once

#include "platform/host/application.h"
#include "platform/host/host_options.h"

namespace zubble {

/// The whole of a `main`: reads the command line, opens the window and runs the application in it, in real time, until
/// it quits, the window is closed or SIGTERM comes. A failure is one line on standard error. Gives the exit code.
int runInWindow(int argc, const char* const* argv, const ProgramInfo& program,
                const ApplicationFactory& makeApplication);

} // namespace zubble
