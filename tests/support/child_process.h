#pragma once

#include "platform/core/failure.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace zubble {

/// Far longer than any sound step takes, even under the sanitizers.
constexpr unsigned SECONDS_BEFORE_A_HANG = 120;

} // namespace zubble

/// Runs `statement` in a child process and expects it to end by itself, with standard error matching the regular
/// expression `pattern`. For code whose fault would be a hang or a crash: the child is ended by SIGALRM after
/// `SECONDS_BEFORE_A_HANG`, and a hang or a crash fails the test instead of stopping the run. Expectations inside
/// `statement` do not reach the test: it tells what it found on standard error.
#define EXPECT_ENDS_PRINTING(statement, pattern)                                                                       \
    EXPECT_EXIT(                                                                                                       \
        {                                                                                                              \
            ::alarm(zubble::SECONDS_BEFORE_A_HANG);                                                                    \
            statement;                                                                                                 \
            std::_Exit(0);                                                                                             \
        },                                                                                                             \
        testing::ExitedWithCode(0), pattern)

namespace zubble {

/// Reports a `FileError` as the game does, in one line on standard error, or "accepted" when there is none.
template <typename Work>
void reportRefusal(Work&& work) {
    try {
        work();
        std::fputs("accepted\n", stderr);
    } catch (const FileError& refusal) {
        reportFailure(refusal.what());
    }
}

} // namespace zubble
