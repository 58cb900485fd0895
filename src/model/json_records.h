#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace zubble {

using RecordVisitor = std::function<void(const std::string& list, const nlohmann::json& record)>;

/// Parses a JSON object whose members are long lists, without ever holding them whole, which is several times
/// faster: each element goes to `visit` with its list's key and is then dropped. Gives what is left, in which those
/// lists are empty. Throws `std::invalid_argument` for text that is no JSON.
nlohmann::json parseRecords(std::string_view text, const RecordVisitor& visit);

} // namespace zubble
