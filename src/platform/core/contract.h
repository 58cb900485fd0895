#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace zubble {

/// A caller has broken a contract that a header states: a mistake in the program, not in its files. `what()` is one
/// line that says which contract. The hosts report it as they report any other error, and end.
class ContractError : public std::logic_error {
public:
    explicit ContractError(std::string_view broken);
};

/// Throws `ContractError` with `broken` unless `holds`. Cheap enough for every build: each use guards what would
/// otherwise be undefined behaviour.
inline void expects(bool holds, std::string_view broken) {
    if (!holds) [[unlikely]] {
        throw ContractError(broken);
    }
}

/// What `pointer` points to. Throws `ContractError` with `broken` for null.
template <typename T>
T& deref(T* pointer, std::string_view broken) {
    expects(pointer != nullptr, broken);
    return *pointer;
}

/// A type's name as written in the program, for a `ContractError`.
std::string readableTypeName(const std::type_info& type);

} // namespace zubble
