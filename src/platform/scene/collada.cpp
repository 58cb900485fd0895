/*
 * Turns a Collada file into one mesh with one material. The bytes are read once and must pass
 * `checkColladaStructure` before the importer sees them. `appendTriangles` then gathers the
 * triangles of each imported mesh into a single vertex list. A failed import, or one without
 * triangles, ends in a `FileError`.
 */
#include "platform/scene/collada.h"

#include "platform/core/failure.h"
#include "platform/scene/collada_check.h"
#include "platform/storage/files.h"

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <span>

namespace zubble {
namespace {

void appendTriangles(const aiMesh& mesh, std::vector<Geometry::Vertex>& vertices) {
    for (const aiFace& face : std::span(mesh.mFaces, mesh.mNumFaces)) {
        // Triangulating leaves points and lines as they are, with one or two indices.
        if (face.mNumIndices != 3) {
            continue;
        }
        // Indices are resolved here, so a corner shared by several triangles is stored once for
        // each.
        for (const unsigned index : std::span(face.mIndices, face.mNumIndices)) {
            const aiVector3D& position = mesh.mVertices[index];
            const aiVector3D uv = mesh.HasTextureCoords(0) ? mesh.mTextureCoords[0][index] : aiVector3D();
            vertices.push_back({{position.x, position.y, position.z}, {uv.x, uv.y}});
        }
    }
}

} // namespace

MeshPtr loadCollada(const std::filesystem::path& file, TexturePtr texture) {
    // Pre-transforming bakes the placement of the nodes into the vertices, so the meshes can be
    // read below without walking the node tree.
    constexpr unsigned STEPS =
        aiProcess_ValidateDataStructure | aiProcess_Triangulate | aiProcess_PreTransformVertices | aiProcess_FlipUVs;
    // The importer is handed the bytes, so that it never opens a path itself, which could be a pipe.
    const std::string text = readFile(file);
    checkColladaStructure(file, text);

    Assimp::Importer importer;
    // A file without geometry is broken; the importer would make up a stick figure for it.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_NO_SKELETON_MESHES, true);
    // The importer owns the scene, so the vertices must be copied out while it lives.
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
