#include "platform/scene/collada_check.h"

#include "platform/core/failure.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zubble {
namespace {

/// The importer reads nested elements and nodes by recursion, so that a crafted file can overflow the stack. The
/// game's models nest a tenth as deep.
constexpr int MAX_DEPTH = 100;
/// The importer copies a node out for each of its instances, so that a few kilobytes can ask for gigabytes. The
/// game's models have one node.
constexpr std::uint64_t MAX_NODES = 10'000;

using NodeKey = pugi::xml_node_struct*;

/// The <node> and <p> elements, whether an instance of a geometry or a scene refers outside the file, whether an
/// array does not count its values, whether counted primitives lack their indices, and how deep the elements nest.
struct Outline {
    std::vector<pugi::xml_node> nodes;
    std::vector<pugi::xml_node> indexLists;
    bool refersOutside = false;
    bool uncountedArray = false;
    bool overcountedArray = false;
    bool primitivesWithoutIndices = false;
    /// The arrays by their id, with their counts, and the accessors that read them.
    std::unordered_map<std::string_view, std::uint64_t> arrayCounts;
    std::vector<pugi::xml_node> accessors;
    std::vector<pugi::xml_node> effects;
    int depth = 0;
};

constexpr std::string_view PRIMITIVE_LISTS[] = {"lines",     "linestrips", "polygons", "polylist",
                                                "triangles", "trifans",    "tristrips"};

/// A whole number above 0, in digits alone.
bool isCount(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos &&
           text.find_first_not_of('0') != text.npos;
}

Outline outlineOf(pugi::xml_document& document) {
    struct Walker : pugi::xml_tree_walker {
        Outline outline;
        bool for_each(pugi::xml_node& element) override {
            if (element.type() == pugi::node_element) {
                outline.depth = std::max(outline.depth, depth() + 1);
                const std::string_view name = element.name();
                if (name == "node") {
                    outline.nodes.push_back(element);
                } else if (name == "p") {
                    outline.indexLists.push_back(element);
                } else if (name == "effect") {
                    outline.effects.push_back(element);
                } else if (name == "accessor") {
                    outline.accessors.push_back(element);
                } else if (name.ends_with("_array")) {
                    const std::uint64_t count = element.attribute("count").as_ullong();
                    outline.arrayCounts.emplace(element.attribute("id").value(), count);
                    // Each value takes a character at least, and a space between it and the next.
                    outline.overcountedArray |= count > (std::string_view(element.text().get()).size() + 1) / 2;
                }
                const pugi::xml_attribute url = element.attribute("url");
                const bool refusedByTheImporter = name == "instance_geometry" || name == "instance_visual_scene";
                outline.refersOutside |= refusedByTheImporter && url && url.value()[0] != '#';
                outline.uncountedArray |= name.ends_with("_array") && !isCount(element.attribute("count").value());
                outline.primitivesWithoutIndices |=
                    std::ranges::find(PRIMITIVE_LISTS, name) != std::end(PRIMITIVE_LISTS) &&
                    isCount(element.attribute("count").value()) && !element.child("p");
            }
            // Deeper than the limit is as bad as any depth: the walk can stop there.
            return outline.depth <= MAX_DEPTH;
        }
    } walker;
    document.traverse(walker);
    return std::move(walker.outline);
}

/// Each node with the nodes that it holds and those that it instances.
std::unordered_map<NodeKey, std::vector<NodeKey>> partsOf(const std::vector<pugi::xml_node>& nodes) {
    std::unordered_map<std::string_view, NodeKey> byId;
    for (const pugi::xml_node node : nodes) {
        byId.emplace(node.attribute("id").value(), node.internal_object());
    }
    std::unordered_map<NodeKey, std::vector<NodeKey>> parts;
    for (const pugi::xml_node node : nodes) {
        std::vector<NodeKey>& own = parts[node.internal_object()];
        for (const pugi::xml_node child : node.children()) {
            const std::string_view kind = child.name();
            const std::string_view url = child.attribute("url").value();
            if (kind == "node") {
                own.push_back(child.internal_object());
            } else if (kind == "instance_node" && url.starts_with('#')) {
                if (const auto instanced = byId.find(url.substr(1)); instanced != byId.end()) {
                    own.push_back(instanced->second);
                }
            }
        }
    }
    return parts;
}

/// A node with its parts copied out, counted up to just past the limits.
struct Expanse {
    std::uint64_t nodes = 1;
    int depth = 1;
};

/// Throws when a node holds itself.
std::unordered_map<NodeKey, Expanse> expanses(const std::filesystem::path& file,
                                              const std::unordered_map<NodeKey, std::vector<NodeKey>>& parts) {
    std::unordered_map<NodeKey, Expanse> measured;
    std::unordered_map<NodeKey, bool> open;
    struct Visit {
        NodeKey node;
        std::size_t nextPart;
    };
    std::vector<Visit> path;
    for (const auto& entry : parts) {
        const NodeKey start = entry.first;
        if (open.contains(start)) {
            continue;
        }
        open[start] = true;
        path.push_back({start, 0});
        while (!path.empty()) {
            const NodeKey node = path.back().node;
            const std::vector<NodeKey>& own = parts.at(node);
            if (path.back().nextPart < own.size()) {
                const NodeKey part = own[path.back().nextPart++];
                if (const auto seen = open.find(part); seen == open.end()) {
                    open[part] = true;
                    path.push_back({part, 0});
                } else if (seen->second) {
                    throw FileError(file, "a node holds itself through its instances");
                }
                continue;
            }
            Expanse whole;
            for (const NodeKey part : own) {
                const Expanse& copy = measured.at(part);
                whole.nodes = std::min(whole.nodes + copy.nodes, MAX_NODES + 1);
                whole.depth = std::max(whole.depth, std::min(copy.depth + 1, MAX_DEPTH + 1));
            }
            measured[node] = whole;
            open[node] = false;
            path.pop_back();
        }
    }
    return measured;
}

void checkInstances(const std::filesystem::path& file, const std::vector<pugi::xml_node>& nodes) {
    const auto measured = expanses(file, partsOf(nodes));
    std::uint64_t total = 0;
    for (const pugi::xml_node node : nodes) {
        const Expanse& copy = measured.at(node.internal_object());
        if (copy.depth > MAX_DEPTH) {
            throw FileError(file, fmt::format("the nodes and their instances nest more than {} deep", MAX_DEPTH));
        }
        // Only the outermost are copied out as they stand; the others are counted within them.
        if (std::string_view(node.parent().name()) != "node") {
            total = std::min(total + copy.nodes, MAX_NODES + 1);
        }
    }
    if (total > MAX_NODES) {
        throw FileError(file, fmt::format("the nodes and their instances are more than {}", MAX_NODES));
    }
}

/// The importer reads a list of indices for ever, and ever more of them, when it meets anything but a digit or a space.
void checkIndexLists(const std::filesystem::path& file, const std::vector<pugi::xml_node>& lists) {
    for (const pugi::xml_node list : lists) {
        for (const pugi::xml_node part : list.children()) {
            const std::string_view text = part.value();
            if (part.type() == pugi::node_element || text.find_first_not_of("0123456789 \t\r\n") != text.npos) {
                throw FileError(file, "a <p> holds something other than whole numbers");
            }
        }
    }
}

/// The importer reads as many values as an accessor asks for, whatever its array holds. An accessor of an array
/// that is not there it refuses itself.
void checkAccessors(const std::filesystem::path& file, const Outline& outline) {
    for (const pugi::xml_node accessor : outline.accessors) {
        const std::string_view source = accessor.attribute("source").value();
        const auto array =
            source.starts_with('#') ? outline.arrayCounts.find(source.substr(1)) : outline.arrayCounts.end();
        // Counts past a few billion cannot be multiplied safely, and no model holds so many values.
        constexpr std::uint64_t MOST = 1ULL << 31U;
        const std::uint64_t count = std::min<std::uint64_t>(accessor.attribute("count").as_ullong(), MOST);
        const std::uint64_t stride = std::min<std::uint64_t>(accessor.attribute("stride").as_ullong(1), MOST);
        const std::uint64_t offset = std::min<std::uint64_t>(accessor.attribute("offset").as_ullong(), MOST);
        if (array != outline.arrayCounts.end() && offset + count * stride > array->second) {
            throw FileError(file, fmt::format("an accessor reads more values than its array \"{}\" holds", source));
        }
    }
}

/// The importer follows a texture from sampler to surface to picture by the parameters' names, for as long as a name
/// leads to another parameter.
void checkEffectParameters(const std::filesystem::path& file, const Outline& outline) {
    for (const pugi::xml_node effect : outline.effects) {
        std::unordered_map<std::string_view, std::string_view> namedBy;
        for (const pugi::xpath_node found : effect.select_nodes(".//newparam")) {
            const pugi::xml_node parameter = found.node();
            const pugi::xml_node value = parameter.first_child();
            const pugi::xml_node next = value.child("source") ? value.child("source") : value.child("init_from");
            namedBy.emplace(parameter.attribute("sid").value(), next.text().get());
        }
        for (const auto& [start, name] : namedBy) {
            std::string_view at = name;
            // A chain longer than the parameters has come back to one of them.
            for (std::size_t step = 0; namedBy.contains(at); ++step) {
                if (step == namedBy.size()) {
                    throw FileError(file, fmt::format("the texture parameter \"{}\" leads back to itself", start));
                }
                at = namedBy.at(at);
            }
        }
    }
}

} // namespace

void checkColladaStructure(const std::filesystem::path& file, std::string_view text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw FileError(file, fmt::format("broken XML at byte {}: {}", result.offset, result.description()));
    }
    const Outline outline = outlineOf(document);
    if (outline.depth > MAX_DEPTH) {
        throw FileError(file, fmt::format("the elements nest more than {} deep", MAX_DEPTH));
    }
    // The importer refuses these too, but loses memory on the way.
    if (outline.refersOutside) {
        throw FileError(file, "an instance refers to something outside the file");
    }
    // The importer reads a missing count as 0, and then reads what it did not keep.
    if (outline.uncountedArray) {
        throw FileError(file, "an array does not give the count of its values");
    }
    // The importer makes room for them all before it reads them, and takes as long as it fills them.
    if (outline.overcountedArray) {
        throw FileError(file, "an array counts more values than it holds");
    }
    // The importer stops the whole program when the primitives that it finds are fewer than their count.
    if (outline.primitivesWithoutIndices) {
        throw FileError(file, "a list of primitives has a count but no <p>");
    }
    checkIndexLists(file, outline.indexLists);
    checkAccessors(file, outline);
    checkEffectParameters(file, outline);
    checkInstances(file, outline.nodes);
}

} // namespace zubble
