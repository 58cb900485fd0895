/*
 * Shortens level text by swapping fixed JSON fragments for numbered tokens, and restores it from
 * the same table. A token is a fragment's index between two marks, so "&13&" stands for `"x":`.
 * Packing goes over the whole text once per table entry, while unpacking reads it once from the
 * left.
 */
#include "model/packer.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

namespace zubble::Packer {

namespace {

constexpr char TOKEN_MARK = '&';

// Packed files name these by position, so a change here means packing every level again.
// clang-format off
constexpr std::array<std::string_view, 45> replacenemntMap{
    R"("components":)", R"("entities":)", R"("id":)", R"("type":)", R"("properties":)", R"("value":)", R"("name":)",
    R"("int")", R"("Number")", R"("String")",
    R"("c::TypeC")", R"("subType":)",
    R"("c::PosC")", R"("x":)", R"("y":)", R"("z":)",
    R"("c::CubeC")", R"("walls":)",
    R"("c::MovingC")", R"("time":)",
    R"("c::LifeC")", R"("lifes":)",
    R"("c::DirC")", R"("dir":)",
    R"("c::TimerC")", R"("time":)",
    R"("c::HelperC")", R"("type":)", R"("order":)",
    R"("player")", R"("wall")", R"("wall_b")",
    R"("p_b")", R"("p_bounce")", R"("p_bounce_low")", R"("p_prohibited")", R"("p_moving")", R"("p_no_bounce")",
    R"("p_life_limit")", R"("p_cactus")", R"("p_frenzy")",
    R"("special")", R"("special_star")", R"("special_s_b")", R"("special_house")",
};
// clang-format on

struct Replacement {
    std::string_view text;
    /// How much of the packed text it stands for.
    std::size_t length;
};

/// `packed` begins with a mark, which stands for itself unless it opens a token.
Replacement readToken(std::string_view packed) {
    const Replacement lonelyMark{packed.substr(0, 1), 1};
    std::size_t index = 0;
    const auto [digitsEnd, error] = std::from_chars(packed.data() + 1, packed.data() + packed.size(), index);
    const auto closing = static_cast<std::size_t>(digitsEnd - packed.data());
    // `from_chars` fails when no digit follows the mark or the number is too large. The last index
    // is 44, so "&45&" stays as it is.
    if (error != std::errc() || index >= replacenemntMap.size() || !packed.substr(closing).starts_with(TOKEN_MARK)) {
        return lonelyMark;
    }
    // `pack` writes no leading zeros, so "&07&" is plain text, while "&0&", with its closing mark
    // at 2, is a token.
    const bool hasLeadingZero = packed[1] == '0' && closing > 2;
    return hasLeadingZero ? lonelyMark : Replacement{replacenemntMap[index], closing + 1};
}

// Goes on behind each match, so a replacement is not searched again. `fragment` must not be empty,
// or it would be found at 0 for ever.
std::string replaceAll(std::string_view text, std::string_view fragment, std::string_view replacement) {
    std::string result;
    for (auto found = text.find(fragment); found != std::string_view::npos; found = text.find(fragment)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + fragment.size());
    }
    return result.append(text);
}

} // namespace

std::string unpack(std::string_view data) {
    std::string result;
    for (auto mark = data.find(TOKEN_MARK); mark != std::string_view::npos; mark = data.find(TOKEN_MARK)) {
        const Replacement replacement = readToken(data.substr(mark));
        result.append(data.substr(0, mark)).append(replacement.text);
        // A lone mark uses up one character only, so in "&&5&" the second mark can still open a
        // token.
        data.remove_prefix(mark + replacement.length);
    }
    return result.append(data);
}

std::string pack(std::string_view data) {
    std::string result(data);
    // No fragment holds a mark, so no pass changes a token that an earlier one wrote. Where a
    // fragment is listed twice the lower index is written: `"time":` becomes "&19&", though "&25&"
    // unpacks to it too.
    for (std::size_t index = 0; index < replacenemntMap.size(); ++index) {
        result = replaceAll(result, replacenemntMap[index], fmt::format("{0}{1}{0}", TOKEN_MARK, index));
    }
    return result;
}

} // namespace zubble::Packer
