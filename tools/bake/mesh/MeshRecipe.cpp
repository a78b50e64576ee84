/*
 * Builds a mesh from a recipe's list of parts and writes it as a binary glTF file. Assemble()
 * calls itself for groups and for used recipes; a part's mesh gets its surface passes first, and
 * Placements() then says where its copies go. Paint and stripe parts add no faces but recolour
 * those already gathered, so the order of the parts matters.
 */
#include "bake/mesh/MeshRecipe.h"

#include <glm/common.hpp>

#include "bake/mesh/Gltf.h"
#include "bake/mesh/Shapes.h"

using namespace engine;

namespace bake {
namespace {

struct PartKind {
    std::string_view name;
    std::string_view fields;
    // Null for the kinds that Assemble() handles itself.
    Mesh (*shape)(const DataNode&, const Palette&) = nullptr;
};

constexpr PartKind kPartKinds[] = {{"loft", "color profile", Loft},
                                   {"lathe", "color sides axis", Lathe},
                                   {"extrude", "color side depth bevel half", Extrude},
                                   {"box", "color side bevel cut", Box},
                                   {"ring", "color arc sides depth bevel", Ring},
                                   {"sphere", "color sides", Sphere},
                                   {"rock", "color hollow seed rough craters chips detail", Rock},
                                   {"quad", "color uv", Quad},
                                   {"panel", "color bottom cut edge halo uv", Panel},
                                   {"flat", "color bottom half edge halo uv", Flat},
                                   {"use", ""},
                                   {"group", ""},
                                   {"paint", "color"},
                                   {"stripe", "color width"}};
constexpr std::string_view kCommonFields = "palette smooth seams mottle fade scale rotate at repeat radial mirror";

// The order matters: the values are used as indices into vectors.
enum class Axis { x, y, z };

/// Where the copies of a part go: it is scaled, turned and moved, then repeated in a row, in a circle and in the
/// mirror.
std::vector<Mat4> Placements(const DataNode& part) {
    const Vec3 scale = Triple(part, "scale", Vec3(1.f));
    // A flattened part would have no inverse matrix, which Mesh::Transform() needs for the
    // normals.
    if (scale.x * scale.y * scale.z == 0.f) part.At("scale").Fail("cannot be 0");
    const DataNode* rotate = part.Find("rotate");
    // A single number turns the part about z, in the plane of the screen.
    const Vec3 angles = !rotate ? Vec3() : rotate->IsList() ? rotate->AsVec3() : Vec3(0.f, 0.f, rotate->AsFloat());
    std::vector<Mat4> places{Compose(Triple(part, "at", {}), Euler(angles), scale)};

    const auto copy = [&](int count, const Mat4& step) {
        // Each new place is one step on from the place a stride earlier. Two places copied three
        // times become P Q, SP SQ, SSP SSQ; a count of 1 adds nothing.
        const std::size_t stride = places.size();
        for (std::size_t i = stride; i < stride * count; ++i) places.push_back(step * places[i - stride]);
    };
    if (const DataNode* repeat = part.Find("repeat"))
        copy(Count(Exactly(*repeat, 2)[0], 1, 256), Compose(repeat->Items()[1].AsVec3(), {}, Vec3(1.f)));
    const int radial = Count(part, "radial", 1, 1, 256);
    // The circle is round the origin, not the part's own middle, because "at" is already in the
    // places. A radial of 4 turns by 90 degrees each time.
    copy(radial, Compose({}, Euler(0.f, 0.f, 360.f / radial), Vec3(1.f)));
    if (const DataNode* mirror = part.Find("mirror")) {
        for (const DataNode& axis : mirror->IsList() ? mirror->Items() : std::vector{*mirror}) {
            Vec3 flip(1.f);
            flip[static_cast<int>(axis.AsEnum<Axis>())] = -1.f;
            // Each axis doubles everything so far: a repeat of 3, a radial of 4 and one mirror
            // axis make 24 copies.
            copy(2, Compose({}, {}, flip));
        }
    }
    return places;
}

/// `fade: [axis, from, to, colour]`.
void Fade(Mesh& mesh, const DataNode& fade, const Palette& palette) {
    const std::vector<DataNode>& items = Exactly(fade, 4);
    const int axis = static_cast<int>(items[0].AsEnum<Axis>());
    const float from = items[1].AsFloat(), to = items[2].AsFloat();
    const Vec4 color = palette.Read(items[3]).color;
    // Measured before the part is placed, so all its copies fade alike.
    for (Face& face : mesh.faces)
        for (Vertex& corner : face.corners)
            corner.color = glm::mix(corner.color, color, InverseLerp(from, to, corner.position[axis]));
}

std::vector<std::vector<Vec2>> PaintedOutlines(const DataNode& part) {
    if (const DataNode* outline = part.Find("paint")) return {ReadOutline(*outline)};
    std::vector<std::vector<Vec2>> outlines;
    const std::vector<DataNode>& points = AtLeast(part.At("stripe"), 2);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1].AsVec2(), b = points[i].AsVec2();
        // Half the width, at right angles to the segment: from (0, 0) to (1, 0) with width 0.02
        // this is (0, 0.01). Each segment becomes its own rectangle, since PaintThrough() needs
        // convex outlines.
        const Vec2 across = Normalized(Vec2(a.y - b.y, b.x - a.x)) * Positive(part, "width", 0.02f) / 2.f;
        outlines.push_back({a + across, a - across, b - across, b + across});
    }
    return outlines;
}

void PaintOver(Mesh& mesh, const DataNode& part, const Palette& palette) {
    const Paint paint = palette.Read(part.At("color"));
    for (const Mat4& place : Placements(part)) {
        for (std::vector<Vec2> outline : PaintedOutlines(part)) {
            // Only x and y of the moved point are kept. A mirrored place reverses the outline,
            // which PaintThrough() puts right.
            for (Vec2& point : outline) point = Vec2(TransformPoint(place, Vec3(point, 0.f)));
            mesh.PaintThrough(std::move(outline), paint);
        }
    }
}

Mesh Assemble(Job& job, const Recipe& recipe, const DataNode& parts, const Palette& outer) {
    Mesh whole;
    for (const DataNode& part : AtLeast(parts, 1)) {
        const PartKind& kind = KindOf(part, kPartKinds, kCommonFields);
        // Also reaches the colours inside a group or a used recipe.
        const Palette palette = outer.Overridden(part);
        Mesh mesh;
        if (kind.shape) {
            mesh = kind.shape(part, palette);
        } else if (kind.name == "group") {
            mesh = Assemble(job, recipe, part.At("group"), palette);
        } else if (kind.name == "use") {
            const Recipe used = job.Use(part.At("use"), recipe, kMeshEnding);
            // The used recipe takes over as the user, so bare names inside it refer to its own
            // family and its depth counts toward the limit in Job::Use(). Its "shade" is not read
            // here.
            mesh = Assemble(job, used, used.node.At("parts"), palette.Entering(used));
        } else {
            // Works on what this call has gathered so far; inside a group, that is only the
            // group's earlier parts. PaintOver() deals with the placements itself, hence the
            // continue.
            PaintOver(whole, part, palette);
            continue;
        }
        // Smoothing comes before the seams, which pull the corners of neighbouring faces apart.
        // Mottling does too, so that a seam takes on the brightness of its plate.
        if (Flag(part, "smooth")) mesh.Smooth();
        if (const DataNode* mottle = part.Find("mottle")) mesh.Mottle(mottle->AsFloat());
        if (const DataNode* seams = part.Find("seams")) mesh.AddSeams(Positive(*seams));
        if (const DataNode* fade = part.Find("fade")) Fade(mesh, *fade, palette);
        for (const Mat4& place : Placements(part)) {
            Mesh copy = mesh;
            copy.Transform(place);
            whole.Append(copy);
        }
    }
    return whole;
}

}  // namespace

Mesh BuildMesh(Job& job, const Recipe& recipe) {
    recipe.node.AllowOnly({"palette", "parts", "shade"});
    Mesh mesh = Assemble(job, recipe, recipe.node.At("parts"), Palette().Entering(recipe));
    if (mesh.faces.empty()) recipe.node.Fail("the mesh has no faces");
    // Done once on the finished mesh, so depth is measured over the whole shape and not within
    // each part.
    mesh.ShadeByDepth(Number(recipe.node, "shade", 0.f));
    return mesh;
}

void BakeMeshes(Job& job) {
    // Job::Write() locks, so recipes may finish on several threads at once.
    ForEachRecipe(job.Recipes(),
                  [&](const Recipe& recipe) { job.Write(recipe.path + ".glb", EncodeGltf(BuildMesh(job, recipe))); });
}

}  // namespace bake
