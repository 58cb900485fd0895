#pragma once

#include "platform/core/contract.h"

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace zubble {

/// A call that throws `ContractError`, with one line that says these words.
inline auto brokenContract(const std::string& words) {
    using namespace testing;
    return ThrowsMessage<ContractError>(AllOf(MatchesRegex("broken contract: [^\n]*"), HasSubstr(words)));
}

/// A caller's mistake, and what the line that stops it says.
struct Misuse {
    std::string_view what;
    std::function<void()> run;
    std::string says;
};

inline void expectEachToBreakItsContract(std::initializer_list<Misuse> misuses) {
    for (const Misuse& misuse : misuses) {
        SCOPED_TRACE(misuse.what);
        EXPECT_THAT(misuse.run, brokenContract(misuse.says));
    }
}

} // namespace zubble
