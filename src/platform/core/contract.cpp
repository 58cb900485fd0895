/*
 * Words the error for a broken contract and makes type names readable for it.
 */
#include "platform/core/contract.h"

#include <fmt/core.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zubble {

ContractError::ContractError(std::string_view broken) : std::logic_error(fmt::format("broken contract: {}", broken)) {}

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the name with `malloc`, so it must be released with `free`, not
    // `delete`.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace zubble
