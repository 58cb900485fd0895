/*
 * Swaps the process's standard error descriptor itself, not a C++ stream, so that what C libraries
 * write is discarded too.
 */
#include "platform/core/quiet_errors.h"

#include <fcntl.h>
#include <unistd.h>

namespace zubble {

QuietErrors::QuietErrors() : _saved(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (_saved >= 0 && nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
    }
    close(nowhere);
}

QuietErrors::~QuietErrors() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
}

} // namespace zubble
