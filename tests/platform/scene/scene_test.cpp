/*
 * Checks the scene's tree and ray casts, then the loading of COLLADA models. The tree tests follow
 * nodes as they are removed, moved or outlive their parent. The model tests start from one small
 * valid document, TRIANGLE, and make broken ones by cutting, replacing or wrapping parts of its
 * text. Each broken file must be refused with a message that names it and the cause.
 */
#include "platform/core/failure.h"
#include "platform/scene/collada.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"
#include "support/child_process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <numbers>

namespace zubble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The parent holds the mesh too, so a caller may ignore the result or use it to recognise the mesh
// in a ray cast.
MeshPtr addQuad(SceneNode& parent, glm::dvec3 position) {
    auto mesh = std::make_shared<Mesh>(Geometry::quad(), std::make_shared<Material>());
    mesh->position = position;
    parent.addChild(mesh);
    return mesh;
}

TEST(SceneNodeTest, KeepsItsChildrenInOrderThroughRemovalsAndMoves) {
    SceneNode group;
    SceneNode other;
    std::vector<SceneNodePtr> nodes;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        nodes.push_back(std::make_shared<SceneNode>());
        nodes.back()->name = name;
        group.addChild(nodes.back());
    }
    // The second 2 asks a node without a parent to leave, which must do nothing. What remains is e
    // and f.
    for (const int index : {0, 2, 2, 3, 1}) {
        nodes[index]->removeFromParent();
    }
    // A node that comes back goes to the end, giving e, f, a. Adding f to the other group then
    // takes it out of this one by itself, leaving "ea".
    group.addChild(nodes[0]);
    other.addChild(nodes[5]);

    std::string names;
    group.forEachChild([&](const SceneNode& child) { names += child.name; });
    EXPECT_EQ(names, "ea");
    EXPECT_EQ(nodes[5]->parent(), &other);
    EXPECT_EQ(nodes[2]->parent(), nullptr);
}

TEST(SceneNodeTest, AChildOutlivesItsParent) {
    auto group = std::make_unique<SceneNode>();
    const MeshPtr child = addQuad(*group, {});
    group.reset();
    // The child refers to its parent by a plain pointer, which would dangle if the dying parent
    // did not clear it.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(SceneTest, ARayMeetsTheBoxesAheadOfItHiddenOnesToo) {
    Scene scene;
    const MeshPtr hidden = addQuad(scene, {0, 0, 500});
    hidden->visible = false;
    const MeshPtr behind = addQuad(scene, {0, 0, -1});
    const MeshPtr wall = addQuad(scene, {5, 5, 3});
    // Reaches from -0.5 to 10.5 both ways, so the ray at x = 0 passes near its edge, far from its
    // middle.
    wall->scale = {11, 11, 1};
    const MeshPtr side = addQuad(scene, {1, 0, 0});
    side->setRotation(0, std::numbers::pi / 2, 0);
    const auto group = std::make_shared<SceneNode>();
    group->position = {-10, 0, 7};
    group->scale = glm::dvec3(2);
    scene.addChild(group);
    // Takes on the group's place and scale: its middle is at -10 + 2 * 5.4 = 0.8 and it reaches 1
    // unit either way, so it spans x = 0. Without the scale the ray would miss it.
    const MeshPtr nested = addQuad(*group, {5.4, 0, 0});

    // The meshes come in the order of the scene, not by distance: they lie at z = 500, 3 and 7.
    EXPECT_THAT(scene.castRay({0, 0.39, 0}, Z_AXIS), ElementsAre(hidden.get(), wall.get(), nested.get()));
    EXPECT_THAT(scene.castRay({0, 0.39, 0}, -Z_AXIS), ElementsAre(behind.get()));
    EXPECT_THAT(scene.castRay({0, 0.39, 0}, X_AXIS), ElementsAre(side.get()));
    // The quad ends at a height of 0.5, so a ray at 0.51 passes just above it.
    EXPECT_THAT(scene.castRay({0, 0.51, 0}, X_AXIS), IsEmpty());
}

// One triangle whose points and texture coordinates share their indices, in a node moved by 2
// along x. The tests below search for pieces of this text, such as the <p> element and the counts,
// so those have to stay letter for letter.
constexpr const char* TRIANGLE = R"(<?xml version="1.0"?>
<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema" version="1.4.1">
<asset><up_axis>Y_UP</up_axis></asset>
<library_geometries><geometry id="g"><mesh>
  <source id="p"><float_array id="pa" count="9">0 0 -1 1 0 -1 0 1 -1</float_array>
    <technique_common><accessor source="#pa" count="3" stride="3">
      <param name="X" type="float"/><param name="Y" type="float"/><param name="Z" type="float"/>
    </accessor></technique_common></source>
  <source id="t"><float_array id="ta" count="6">0 0 1 0 0 1</float_array>
    <technique_common><accessor source="#ta" count="3" stride="2">
      <param name="S" type="float"/><param name="T" type="float"/>
    </accessor></technique_common></source>
  <vertices id="v"><input semantic="POSITION" source="#p"/></vertices>
  <triangles count="1"><input semantic="VERTEX" source="#v" offset="0"/>
    <input semantic="TEXCOORD" source="#t" offset="0" set="0"/><p>0 1 2</p></triangles>
</mesh></geometry></library_geometries>
<library_visual_scenes><visual_scene id="s">
  <node><translate>2 0 0</translate><instance_geometry url="#g"/></node>
</visual_scene></library_visual_scenes>
<scene><instance_visual_scene url="#s"/></scene>
</COLLADA>)";

TEST(ColladaTest, KeepsTheCoordinatesAndTurnsVDownwards) {
    const TempFolder folder;
    const MeshPtr model = loadCollada(folder.write("model.DAE", TRIANGLE), nullptr);

    ASSERT_EQ(model->geometry->vertices.size(), 3u);
    const Geometry::Vertex& top = model->geometry->vertices[2];
    // The third point, (0, 1, -1), moved by the node's 2 along x; z keeps its sign. Its v of 1 is
    // turned into 1 - 1 = 0.
    EXPECT_EQ(top.position, glm::dvec3(2, 1, -1));
    EXPECT_EQ(top.uv, glm::dvec2(0, 0));
}

TEST(ColladaTest, NamesAFileThatIsMissingOrBroken) {
    const TempFolder folder;
    // The first 600 characters end long before the closing tags, so this is not well-formed XML.
    folder.write("cut.DAE", std::string_view(TRIANGLE).substr(0, 600));
    for (const char* name : {"cut.DAE", "missing.DAE"}) {
        EXPECT_THAT([&] { loadCollada(folder.path() / name, nullptr); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr(name)));
    }
}

/// The triangle's model with `before` and `after` around its node in the scene.
std::string triangleWithin(std::string_view before, std::string_view after) {
    const std::string triangle = TRIANGLE;
    // Cuts the document before its only node and again before the end of the scene. The text
    // before may thus open elements that the text after closes, or hold whole nodes of its own.
    const std::size_t node = triangle.find("<node>");
    const std::size_t sceneEnd = triangle.find("</visual_scene>");
    return fmt::format("{}{}{}{}{}", triangle.substr(0, node), before, triangle.substr(node, sceneEnd - node), after,
                       triangle.substr(sceneEnd));
}

// Changes the first occurrence only. The part has to be there: otherwise find gives npos and
// replace throws std::out_of_range, so a case cannot quietly test an unchanged file.
std::string replaced(std::string text, std::string_view part, std::string_view replacement) {
    return text.replace(text.find(part), part.size(), replacement);
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) {
        all += text;
    }
    return all;
}

/// Nodes named n0 to n`count - 1`, each of which instances the one before it `copies` times.
std::string instancingChain(int count, int copies) {
    std::string chain = R"(<node id="n0"/>)";
    for (int node = 1; node < count; ++node) {
        // With 3 nodes and 2 copies, n1 holds n0 twice and n2 holds n1 twice, which makes four of
        // n0. The text grows by one node at a time while the expanded tree doubles.
        chain += fmt::format(R"(<node id="n{}">{}</node>)", node,
                             repeated(fmt::format(R"(<instance_node url="#n{}"/>)", node - 1), copies));
    }
    return chain;
}

TEST(ColladaTest, RefusesWhatTheImporterCannotTakeBeforeItReadsIt) {
    const TempFolder folder;
    const auto pipe = folder.path() / "pipe.DAE";
    // Opening a pipe for reading waits until someone writes to it, so the loader has to look at
    // the kind of file first or this test would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    // Some cases are small files that grow when followed. The chain of 20,000 nodes is shallow as
    // text but deep through its instances. The 21 nodes with two copies each stay under the depth
    // limit, yet stand for 2^20, about a million, of the first one. An accessor of 108 times 3
    // asks for 324 values where the array holds 9.
    const struct {
        std::filesystem::path model;
        // A regular expression, not plain text, which lets the circle case leave the parameter's
        // name open.
        std::string cause;
    } cases[] = {
        {folder.write("deep.DAE", triangleWithin(repeated("<node>", 10'000), repeated("</node>", 10'000))),
         "deep.DAE: the elements nest more than 100 deep"},
        {folder.write("letters.DAE", replaced(TRIANGLE, "<p>0 1 2</p>", "<p>0 1 2x</p>")),
         "letters.DAE: a <p> holds something other than whole numbers"},
        {folder.write("outside.DAE", replaced(TRIANGLE, R"(url="#s")", R"(url="other.DAE#s")")),
         "outside.DAE: an instance refers to something outside the file"},
        {folder.write("uncounted.DAE", replaced(TRIANGLE, R"(count="9")", R"(count="")")),
         "uncounted.DAE: an array does not give the count of its values"},
        {folder.write("unlisted.DAE", replaced(TRIANGLE, "<p>0 1 2</p>", "")),
         "unlisted.DAE: a list of primitives has a count but no <p>"},
        {folder.write("circle.DAE", replaced(readFile(ZUBBLE_SOURCE_DIR "/data/assets/dogHouse6.DAE"),
                                             "<init_from>picture</init_from>", "<init_from>sampler</init_from>")),
         R"(circle.DAE: the texture parameter "[a-z]+" leads back to itself)"},
        {folder.write("overcounted.DAE", replaced(readFile(ZUBBLE_SOURCE_DIR "/data/assets/dogHouse6.DAE"),
                                                  R"(count="324")", R"(count="5555555555555555555555324")")),
         "overcounted.DAE: an array counts more values than it holds"},
        {folder.write("overread.DAE", replaced(TRIANGLE, R"(count="3" stride="3")", R"(count="108" stride="3")")),
         R"(overread.DAE: an accessor reads more values than its array "#pa" holds)"},
        {folder.write("loop.DAE", triangleWithin(R"(<node id="a"><node><instance_node url="#b"/></node></node>)"
                                                 R"(<node id="b"><instance_node url="#a"/></node>)",
                                                 "")),
         "loop.DAE: a node holds itself through its instances"},
        {folder.write("chain.DAE", triangleWithin(instancingChain(20'000, 1), "")),
         "chain.DAE: the nodes and their instances nest more than 100 deep"},
        {folder.write("copies.DAE", triangleWithin(instancingChain(21, 2), "")),
         "copies.DAE: the nodes and their instances are more than 10000"},
        {pipe, "pipe.DAE: not a regular file"},
    };
    for (const auto& refused : cases) {
        // The pattern takes in the whole output: one line, with room for the folder's path before
        // the file name.
        EXPECT_ENDS_PRINTING(reportRefusal([&] { loadCollada(refused.model, nullptr); }),
                             "^zubble: [^\n]*" + refused.cause + "\n$");
    }
}

} // namespace
} // namespace zubble
