#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace zubble {

/// Names a cell of a view's plane, in world units.
struct CellKey {
    /// The coordinate on the view's side axis, without its side factor.
    double side = 0;
    double y = 0;

    // The check takes the 0 that the defaulted comparison is measured against for a null pointer.
    auto operator<=>(const CellKey&) const = default; // NOLINT(modernize-use-nullptr)

    struct Hash {
        std::size_t operator()(const CellKey& key) const {
            const std::hash<double> hash;
            return hash(key.side) * 31 + hash(key.y);
        }
    };
};

} // namespace zubble
