#pragma once

#include <memory>

namespace zubble {

/// A request that a control carries. The toolkit only passes it along; the game defines it.
struct Action;
using ActionPtr = std::shared_ptr<const Action>;

} // namespace zubble
