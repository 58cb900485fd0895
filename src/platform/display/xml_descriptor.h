#pragma once

#include "platform/display/sub_texture.h"

#include <pugixml.hpp>

#include <filesystem>
#include <vector>

namespace zubble {

/// The XML file that describes an atlas or a font. Every operation throws a `FileError` that names it.
class XmlDescriptor {
public:
    explicit XmlDescriptor(std::filesystem::path file);

    /// The elements of that name at any depth, in the file's order.
    std::vector<pugi::xml_node> all(std::string_view name) const;
    pugi::xml_node first(std::string_view name) const;

    /// An attribute that must be there, and be a number of a size that makes sense for pixels or characters.
    double number(pugi::xml_node element, const char* attribute) const;
    /// From the attributes x, y, width and height, none of which may be negative.
    Rect region(pugi::xml_node element) const;

private:
    std::filesystem::path _file;
    pugi::xml_document _document;
};

/// A part of a picture that was loaded whole. Throws a `FileError` for `descriptor` when the region reaches outside.
SubTexture cutOut(const SubTexture& whole, const Rect& region, const std::filesystem::path& descriptor);

} // namespace zubble
