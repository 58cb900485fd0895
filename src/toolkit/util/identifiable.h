#pragma once

#include <concepts>
#include <string>

namespace zubble {

class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;

    /// Empty for something that has no id.
    virtual std::string id() const = 0;
};

template <typename Type, typename Interface>
concept implementsInterface = std::derived_from<Type, Interface>;

} // namespace zubble
