#include "platform/scene/collada.h"

#include "platform/core/failure.h"
#include "platform/storage/files.h"

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <span>

namespace zubble {
namespace {

/// The importer reads nested elements by recursion, and a crafted file can nest enough of them to overflow the
/// stack. The game's models nest a tenth as deep.
constexpr int MAX_ELEMENT_DEPTH = 100;

/// How deep the elements nest, counted without recursion, so that it holds for any file.
int elementDepth(pugi::xml_document& document) {
    struct Gauge : pugi::xml_tree_walker {
        int deepest = 0;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element) {
                deepest = std::max(deepest, depth() + 1);
            }
            // Deeper than the limit is as bad as any depth: the walk can stop there.
            return deepest <= MAX_ELEMENT_DEPTH;
        }
    } gauge;
    document.traverse(gauge);
    return gauge.deepest;
}

/// Refuses what the importer could not take safely, before it sees the file.
void checkNesting(const std::filesystem::path& file, const std::string& text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw FileError(file, fmt::format("broken XML at byte {}: {}", result.offset, result.description()));
    }
    if (elementDepth(document) > MAX_ELEMENT_DEPTH) {
        throw FileError(file, fmt::format("the elements nest more than {} deep", MAX_ELEMENT_DEPTH));
    }
}

void appendTriangles(const aiMesh& mesh, std::vector<Geometry::Vertex>& vertices) {
    for (const aiFace& face : std::span(mesh.mFaces, mesh.mNumFaces)) {
        if (face.mNumIndices != 3) {
            continue;
        }
        for (const unsigned index : std::span(face.mIndices, face.mNumIndices)) {
            const aiVector3D& position = mesh.mVertices[index];
            const aiVector3D uv = mesh.HasTextureCoords(0) ? mesh.mTextureCoords[0][index] : aiVector3D();
            vertices.push_back({{position.x, position.y, position.z}, {uv.x, uv.y}});
        }
    }
}

} // namespace

MeshPtr loadCollada(const std::filesystem::path& file, TexturePtr texture) {
    constexpr unsigned STEPS =
        aiProcess_ValidateDataStructure | aiProcess_Triangulate | aiProcess_PreTransformVertices | aiProcess_FlipUVs;
    // The importer is handed the bytes, so that it never opens a path itself, which could be a pipe.
    const std::string text = readFile(file);
    checkNesting(file, text);

    Assimp::Importer importer;
    // A file without geometry is broken; the importer would make up a stick figure for it.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_NO_SKELETON_MESHES, true);
    const aiScene* model = importer.ReadFileFromMemory(text.data(), text.size(), STEPS, "dae");
    if (!model) {
        throw FileError(file, importer.GetErrorString());
    }

    std::vector<Geometry::Vertex> vertices;
    for (const aiMesh* mesh : std::span(model->mMeshes, model->mNumMeshes)) {
        appendTriangles(*mesh, vertices);
    }
    if (vertices.empty()) {
        throw FileError(file, "the model has no triangles");
    }
    return std::make_shared<Mesh>(std::make_shared<Geometry>(Geometry::Kind::Model, std::move(vertices)),
                                  std::make_shared<Material>(Material{.texture = std::move(texture)}));
}

} // namespace zubble
