/*
 * Reads an XML file once, when constructed, and answers queries for its elements and numbers,
 * turning whatever is broken, missing or out of range into a `FileError`. The nodes it hands out
 * are handles into its document and must not be used after it is gone.
 */
#include "platform/display/xml_descriptor.h"

#include "platform/core/failure.h"
#include "platform/storage/files.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace zubble {
namespace {

/// The last Unicode character, and far beyond any length in pixels.
constexpr double LARGEST_NUMBER = 0x10FFFF;

} // namespace

XmlDescriptor::XmlDescriptor(std::filesystem::path file) : _file(std::move(file)) {
    const std::string text = readFile(_file);
    // `load_buffer` makes its own copy, so the text may go when the constructor ends.
    if (const auto result = _document.load_buffer(text.data(), text.size()); !result) {
        throw FileError(_file, fmt::format("broken XML at byte {}: {}", result.offset, result.description()));
    }
}

std::vector<pugi::xml_node> XmlDescriptor::all(std::string_view name) const {
    std::vector<pugi::xml_node> found;
    _document.find_node([&](pugi::xml_node node) {
        if (name == node.name()) {
            found.push_back(node);
        }
        // Returning false keeps the search going through the whole tree.
        return false;
    });
    return found;
}

pugi::xml_node XmlDescriptor::first(std::string_view name) const {
    const auto found = all(name);
    if (found.empty()) {
        throw FileError(_file, fmt::format("no <{}> element", name));
    }
    return found.front();
}

double XmlDescriptor::number(pugi::xml_node element, const char* attribute) const {
    const std::string_view text = element.attribute(attribute).value();
    const char* const end = text.data() + text.size();
    double value = 0;
    const auto parsed = std::from_chars(text.data(), end, value);
    // A missing attribute reads as an empty text, which does not parse. "12px" stops short of the
    // end and is refused, and the negated comparison also refuses "nan".
    if (parsed.ec != std::errc() || parsed.ptr != end || !(std::abs(value) <= LARGEST_NUMBER)) {
        throw FileError(_file, fmt::format("<{}> has no valid \"{}\"", element.name(), attribute));
    }
    return value;
}

Rect XmlDescriptor::region(pugi::xml_node element) const {
    const Rect rect{number(element, "x"), number(element, "y"), number(element, "width"), number(element, "height")};
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0) {
        throw FileError(_file, fmt::format("<{}> has a negative position or size", element.name()));
    }
    return rect;
}

SubTexture cutOut(const SubTexture& whole, const Rect& region, const std::filesystem::path& descriptor) {
    // Checks the far edges only and relies on `region` for negative values. In a picture 100 wide,
    // x 90 with width 20 reaches 110 and is refused.
    if (region.right() > whole.width() || region.bottom() > whole.height()) {
        throw FileError(descriptor,
                        fmt::format("the region at {}, {} reaches outside the picture", region.x, region.y));
    }
    // The region is used as it is, without adding an offset of `whole`.
    return {whole.texture, region};
}

} // namespace zubble
