/*
 * Turns the parts of a mesh recipe into meshes. Loft, Lathe and a Ring with depth stack
 * cross-sections that Skin joins by index, while Extrude and Box hand an outline to Slab. Quad,
 * Panel and Flat cut an outline into convex pieces in the xy plane and then lay a picture over it
 * with MapFlat. Sphere and Rock place their corners directly. Inset, ConvexPieces and AddLid
 * depend on outlines that run anticlockwise with y up. The viewer is on the negative z side, so
 * bevels and front lids lie there.
 */
#include "bake/mesh/Shapes.h"

#include <cctype>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/Noise.h"
#include "engine/math/Random.h"

using namespace engine;

namespace bake {
namespace {

using Outline = std::vector<Vec2>;

/// One cross-section of a skinned shape, with the paint of the band from it to the next.
struct Section {
    // Sections of one shape need equally many points in the same order, because Skin joins point i
    // to point i.
    std::vector<Vec3> points;
    Paint paint;
};

// A unit vector, measured anticlockwise from the x axis.
Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

// Twice the signed area of the triangle abc, positive when it runs anticlockwise. For (0,0),
// (1,0), (0,1) it is 1, and 0 means that the three lie on a line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Paint MainPaint(const DataNode& part, const Palette& palette) {
    return palette.Read(part, "color", {});
}

// Joins neighbouring sections with quads and wraps from the last point to the first, so n sections
// give n - 1 open-ended bands. The last section's paint is not used here.
Mesh Skin(const std::vector<Section>& sections) {
    Mesh mesh;
    for (std::size_t s = 1; s < sections.size(); ++s) {
        const std::vector<Vec3>&a = sections[s - 1].points, &b = sections[s].points;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::size_t next = (i + 1) % a.size();
            mesh.AddPolygon({a[i], a[next], b[next], b[i]}, sections[s - 1].paint);
        }
    }
    return mesh;
}

// The first end is reversed because both ends list their points in the same turning order but must
// face opposite ways. There must be at least one section, since front() and back() are read.
Mesh SkinWithEnds(const std::vector<Section>& sections) {
    Mesh mesh = Skin(sections);
    mesh.AddPolygon({sections.front().points.rbegin(), sections.front().points.rend()}, sections.front().paint);
    mesh.AddPolygon(sections.back().points, sections.back().paint);
    mesh.FaceOutward();
    return mesh;
}

/// The numbers of a section's row. A colour at its end replaces `paint`.
std::vector<float> ReadRow(const DataNode& row, std::size_t least, std::size_t most, const Palette& palette,
                           Paint& paint) {
    std::vector<float> numbers;
    for (const DataNode& item : row.Items()) {
        // Unsigned, because std::isalpha is undefined for negative values other than EOF. A letter
        // or '#' counts as a colour in the last item alone; anywhere else the item is read as a
        // number.
        const unsigned char first = item.AsString().c_str()[0];
        if (&item == &row.Items().back() && (std::isalpha(first) || first == '#'))
            paint = palette.Read(item);
        else
            numbers.push_back(item.AsFloat());
    }
    if (numbers.size() < least || numbers.size() > most) row.Fail("a section has too few or too many numbers");
    // Optional numbers left out at the end become 0, so a loft row of three numbers gets no
    // offset.
    numbers.resize(most);
    return numbers;
}

// The corners lie on the unit circle, which lets callers scale them by a radius.
Outline RegularPolygon(int sides, float firstDegrees) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(Direction(firstDegrees + 360.f * i / sides));
    return outline;
}

/// `cuts` runs clockwise from the top left corner.
Outline CutRectangle(Vec2 size, Vec4 cuts) {
    // Two points per corner, anticlockwise from the top right. A 2 by 2 rectangle with cuts of 0.4
    // starts (1, 0.6), (0.6, 1) and has eight points.
    const Vec2 h = size / 2.f;
    Outline outline{{h.x, h.y - cuts.y},  {h.x - cuts.y, h.y},  {cuts.x - h.x, h.y},  {-h.x, h.y - cuts.x},
                    {-h.x, cuts.w - h.y}, {cuts.w - h.x, -h.y}, {h.x - cuts.z, -h.y}, {h.x, cuts.z - h.y}};
    // A corner with a cut of 0 gives the same point twice in a row. Inset needs neighbouring
    // points to differ, since an edge without length has no direction.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    return outline;
}

// The built-in profiles lie within -1 to 1, so that the numbers in a loft row act as half widths.
Outline LoftProfile(const DataNode& part) {
    const DataNode* profile = part.Find("profile");
    if (profile && profile->IsList()) return ReadOutline(*profile);
    const std::string name = profile ? profile->AsString() : "hex";
    if (name == "hex") return {{1, 0}, {0.5f, 1}, {-0.5f, 1}, {-1, 0}, {-0.5f, -1}, {0.5f, -1}};
    if (name == "ridge")
        return {{1, 0}, {0.6f, 0.8f}, {-0.6f, 0.8f}, {-1, 0}, {-0.65f, -0.65f}, {0, -1}, {0.65f, -0.65f}};
    if (name == "box") return CutRectangle(Vec2(2.f), Vec4(0.4f));
    if (name == "diamond") return RegularPolygon(4, 0.f);
    if (name == "round") return RegularPolygon(12, 0.f);
    // `profile` is not null here, because a part without one uses "hex" and has returned above.
    profile->Fail("expected hex, ridge, box, diamond, round or a list of points");
}

/// Moves every edge of an anticlockwise outline inward.
Outline Inset(const Outline& outline, float distance) {
    Outline result;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
        // The sum of the two inward edge normals, divided by 1 + cos of the angle between the
        // edges, moves both edges by exactly `distance`. At a square corner with in (1,0) and out
        // (0,1) the mitre is (-1,1), so 0.1 moves the point by (-0.1, 0.1). The floor of 0.08
        // limits the spike where the outline almost doubles back, and there the edges move less.
        const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1.f + glm::dot(in, out), 0.08f);
        result.push_back(outline[i] + mitre * distance);
    }
    return result;
}

std::vector<Vec3> AtDepth(const Outline& outline, float z) {
    std::vector<Vec3> points;
    for (const Vec2& point : outline) points.emplace_back(point, z);
    return points;
}

/// Cuts ears off an anticlockwise outline until what is left is convex.
std::vector<Outline> ConvexPieces(Outline outline) {
    std::vector<Outline> pieces;
    // Ends because a pass either stops or removes one point.
    while (true) {
        const std::size_t count = outline.size();
        bool convex = true;
        std::size_t ear = count;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
            const auto within = [&](Vec2 p) {
                // Points equal to a corner of the ear are skipped by value, or the ear's own
                // corners would block it. Points on its border do block it.
                return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
            };
            // A right turn in an anticlockwise outline is a dent, so the outline is not convex and
            // this corner cannot be an ear.
            if (Turn(a, b, c) < 0.f)
                convex = false;
            else if (std::ranges::none_of(outline, within))
                ear = i;
        }
        // Without any ear, as can happen when an outline crosses itself, the rest is handed on as
        // one piece rather than looping for ever.
        if (convex || ear == count) break;
        pieces.push_back({outline[(ear + count - 1) % count], outline[ear], outline[(ear + 1) % count]});
        outline.erase(outline.begin() + ear);
    }
    pieces.push_back(std::move(outline));
    return pieces;
}

// Expects an anticlockwise outline. Reversing a piece turns it towards negative z, where the
// viewer is.
void AddLid(Mesh& mesh, const Outline& outline, float z, bool facesViewer, const Paint& paint) {
    for (Outline piece : ConvexPieces(outline)) {
        if (facesViewer) std::ranges::reverse(piece);
        mesh.AddPolygon(AtDepth(piece, z), paint);
    }
}

/// The outline under the part's first key, anticlockwise. With `half`, the part gives only the side above the x axis.
Outline PartOutline(const DataNode& part) {
    Outline outline = ReadOutline(part.Entries().front());
    // Walks backwards so that the mirrored points continue the outline round to its start. Points
    // on the axis are shared by both halves and not repeated: (1,0), (0,1), (-1,0) gains just
    // (0,-1).
    if (Flag(part, "half"))
        for (std::size_t i = outline.size(); i-- > 0;)
            if (outline[i].y != 0.f) outline.emplace_back(outline[i].x, -outline[i].y);
    // Recipes may list points either way round, but the later steps need them anticlockwise.
    if (SignedArea(outline) < 0.f) std::ranges::reverse(outline);
    return outline;
}

// Three sections from front to back: the lid narrowed by the bevel, the full outline at the
// shoulder, and the full outline at the back. The front lid takes the main paint and everything
// else `side`, which falls back to the main paint.
Mesh Slab(const Outline& outline, float depth, float bevel, const DataNode& part, const Palette& palette) {
    const Paint paint = MainPaint(part, palette), side = palette.Read(part, "side", paint);
    const Outline lid = Inset(outline, bevel);
    // The bevel goes no deeper than the middle. Depth 0.05 and bevel 0.01 put the lid at -0.025,
    // the shoulder at -0.015 and the back at 0.025.
    const float half = depth / 2.f, shoulder = half - std::min(bevel, half);
    Mesh mesh =
        Skin({{AtDepth(lid, -half), side}, {AtDepth(outline, -shoulder), side}, {AtDepth(outline, half), side}});
    AddLid(mesh, lid, -half, true, paint);
    AddLid(mesh, outline, half, false, side);
    return mesh;
}

/// Lays the whole picture over a flat shape of this size.
void MapFlat(Mesh& mesh, Vec2 size, Vec4 uv) {
    // Takes the shape as centred on the origin: with a width of 2, x = -1 gets the left of `uv`
    // and x = 1 the right. Corners beyond the size, such as a halo's, run past those limits.
    for (Face& face : mesh.faces)
        for (Vertex& corner : face.corners)
            corner.uv = glm::mix(Vec2(uv.x, uv.y), Vec2(uv.z, uv.w), Vec2(corner.position) / size + 0.5f);
}

Vec4 PartUv(const DataNode& part) {
    const DataNode* uv = part.Find("uv");
    return uv ? uv->AsVec4() : Vec4(0.f, 0.f, 1.f, 1.f);
}

/// A flat band between two outlines, shaded from the outer paint to the inner.
void AddBand(Mesh& mesh, const Outline& outer, const Outline& inner, Paint outerPaint, Paint innerPaint) {
    // The outlines must match point for point. Corners go from next to i on the outer side,
    // clockwise, to agree with the normal towards the viewer.
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        // Glow belongs to the whole face, so it cannot fade across the band as the colour does,
        // and the inner paint decides it.
        Face face{{}, innerPaint.glow};
        for (auto [point, color] : {std::pair{outer[next], outerPaint.color},
                                    {outer[i], outerPaint.color},
                                    {inner[i], innerPaint.color},
                                    {inner[next], innerPaint.color}})
            face.corners.push_back({Vec3(point, 0.f), -kForward, {}, color});
        mesh.faces.push_back(std::move(face));
    }
}

/// A flat shape with the optional `edge` line inside its outline and `halo` outside it.
Mesh EdgedFlat(const Outline& outline, const DataNode& part, const Palette& palette) {
    Mesh mesh;
    Outline inner = outline;
    if (const DataNode* halo = part.Find("halo")) {
        const Paint paint = palette.Read(Exactly(*halo, 2)[1]);
        // The outer rim keeps the halo's colour and loses just its alpha, so the fade does not
        // shift in hue.
        AddBand(mesh, Inset(outline, -Positive(halo->Items()[0])), outline, {paint.color * Vec4(1, 1, 1, 0)}, paint);
    }
    if (const DataNode* edge = part.Find("edge")) {
        const Paint paint = palette.Read(Exactly(*edge, 2)[1]);
        // The fill below starts at the inner side of the edge line, so the two do not overlap in
        // the same plane.
        inner = Inset(outline, Positive(edge->Items()[0]));
        AddBand(mesh, outline, inner, paint, paint);
    }
    // Kept apart until the end, so that the gradient recolours the fill and leaves halo and edge
    // alone.
    Mesh fill;
    const Paint top = MainPaint(part, palette), bottom = palette.Read(part, "bottom", top);
    // A fill that is clear at top and bottom adds no faces, which leaves an outline on its own.
    if (top.color.w > 0.f || bottom.color.w > 0.f) AddLid(fill, inner, 0.f, true, top);
    // Heights are measured on the full outline, not the inset one, so with an edge line the fill
    // stops a little short of both end colours.
    const auto [low, high] = std::ranges::minmax(outline, {}, [](Vec2 point) { return point.y; });
    for (Face& face : fill.faces)
        for (Vertex& corner : face.corners)
            corner.color = glm::mix(bottom.color, top.color, InverseLerp(low.y, high.y, corner.position.y));
    mesh.Append(fill);
    return mesh;
}

/// An octahedron with every face cut into `cuts` squared triangles, blown up to the unit sphere.
std::vector<std::vector<Vec3>> GeodesicTriangles(int cuts) {
    // Holds 8 * cuts * cuts triangles, so 7 cuts give 392.
    std::vector<std::vector<Vec3>> triangles;
    for (int octant = 0; octant < 8; ++octant) {
        const Vec3 sign(octant & 1 ? -1 : 1, octant & 2 ? -1 : 1, octant & 4 ? -1 : 1);
        const auto at = [&](int i, int j) {
            // The three steps add up to `cuts`, and a full count gives sin 90° = 1, a corner of
            // the octahedron. The sign then mirrors the point into its octant.
            return Normalized(glm::sin(Vec3(i, j, cuts - i - j) * (kPi / 2.f / cuts)) * sign);
        };
        for (int i = 0; i < cuts; ++i) {
            for (int j = 0; i + j < cuts; ++j) {
                triangles.push_back({at(i, j), at(i + 1, j), at(i, j + 1)});
                if (i + j + 1 < cuts) triangles.push_back({at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
            }
        }
    }
    // Mirroring by an odd number of negative signs turns a triangle inside out. Its normal then
    // points against its own corner, and swapping two corners puts it right.
    for (std::vector<Vec3>& t : triangles)
        if (Dot(Cross(t[1] - t[0], t[2] - t[0]), t[0]) < 0.f) std::swap(t[1], t[2]);
    return triangles;
}

/// A crater's radius, or a chip's distance from the middle, on the unit sphere.
struct Patch {
    Vec3 centre;
    float size;
};

/// Spreads patches evenly over the sphere, a golden angle apart.
std::vector<Patch> SpreadPatches(int count, Vec2 sizes, RandomStream& random) {
    // The random turn keeps the poles of the spiral from lying in the same place on each rock.
    const Quat turn = random.Rotation();
    std::vector<Patch> patches;
    for (int i = 0; i < count; ++i) {
        // Middles of equal slices of height, which have equal area on a sphere. A count of 4 gives
        // 0.75, 0.25, -0.25 and -0.75, never a pole itself.
        const float z = 1.f - (2.f * i + 1.f) / count;
        const Vec3 centre(Direction(137.5f * i) * std::sqrt(1.f - z * z), z);
        patches.push_back({turn * centre, random.Range(sizes.x, sizes.y)});
    }
    return patches;
}

}  // namespace

// Keeps the order of the recipe, so a caller that needs a certain winding must see to it, as
// PartOutline does.
std::vector<Vec2> ReadOutline(const DataNode& points) {
    Outline outline;
    for (const DataNode& point : AtLeast(points, 3)) outline.push_back(point.AsVec2());
    return outline;
}

Mesh Loft(const DataNode& part, const Palette& palette) {
    const Outline profile = LoftProfile(part);
    std::vector<Section> sections;
    // Lives outside the loop, so a colour given in one row holds for the following rows until
    // another replaces it.
    Paint paint = MainPaint(part, palette);
    for (const DataNode& row : AtLeast(part.At("loft"), 2)) {
        // Position along x, half sizes in y and z, then offsets in y and z. The row 2, 0.5, 0.3
        // puts the hex point (1, 0) at (2, 0.5, 0).
        const std::vector<float> n = ReadRow(row, 3, 5, palette, paint);
        Section& section = sections.emplace_back(Section{{}, paint});
        for (const Vec2& point : profile)
            section.points.emplace_back(n[0], point.x * n[1] + n[3], point.y * n[2] + n[4]);
    }
    return SkinWithEnds(sections);
}

Mesh Lathe(const DataNode& part, const Palette& palette) {
    enum class Axis { x, z };
    const DataNode* axis = part.Find("axis");
    const bool aboutZ = axis && axis->AsEnum<Axis>() == Axis::z;
    const int sides = Count(part, "sides", 8, 3, 128);
    // An even count starts half a step round, so that flat sides and not corners meet the axes: 4
    // sides start at 45° and make an upright square.
    const Outline circle = RegularPolygon(sides, sides % 2 ? 0.f : 180.f / sides);
    std::vector<Section> sections;
    Paint paint = MainPaint(part, palette);
    for (const DataNode& row : AtLeast(part.At("lathe"), 2)) {
        // Position along the axis, then the radius there.
        const std::vector<float> n = ReadRow(row, 2, 2, palette, paint);
        Section& section = sections.emplace_back(Section{{}, paint});
        for (const Vec2& point : circle)
            section.points.push_back(aboutZ ? Vec3(point * n[1], n[0]) : Vec3(n[0], point * n[1]));
    }
    return SkinWithEnds(sections);
}

Mesh Extrude(const DataNode& part, const Palette& palette) {
    return Slab(PartOutline(part), Positive(part, "depth", 0.05f), Number(part, "bevel", 0.f), part, palette);
}

Mesh Box(const DataNode& part, const Palette& palette) {
    const Vec3 size = part.At("box").AsVec3();
    // Without a bevel of its own, a box gets a fifth of its shortest side: 1 by 2 by 0.5 gives
    // 0.1.
    const float bevel = Number(part, "bevel", std::min({size.x, size.y, size.z}) * 0.2f);
    return Slab(CutRectangle(Vec2(size), Vec4(Number(part, "cut", 0.f))), size.z, bevel, part, palette);
}

Mesh Ring(const DataNode& part, const Palette& palette) {
    const Vec2 radii = part.At("ring").AsVec2(), arc = Pair(part, "arc", {0.f, 360.f});
    const int sides = Count(part, "sides", 16, 1, 128);
    const float half = Number(part, "depth", 0.05f) / 2.f, bevel = Number(part, "bevel", 0.f);
    const Paint paint = MainPaint(part, palette);
    const auto along = [&](int i) { return Direction(Lerp(arc.x, arc.y, static_cast<float>(i) / sides)); };

    Mesh mesh;
    // A depth of 0 makes a flat ring with no bevel. Its picture runs once along the arc, and from
    // the first radius to the second.
    if (half == 0.f) {
        for (int i = 0; i < sides; ++i) {
            const auto corner = [&](int step, float v) {
                return Vertex{Vec3(along(step) * Lerp(radii.x, radii.y, v), 0.f), {}, Vec2(step, v) / Vec2(sides, 1)};
            };
            mesh.Add({corner(i, 0), corner(i + 1, 0), corner(i + 1, 1), corner(i, 1)}, paint);
        }
        // The direction of the arc and the order of the radii both decide the winding, so faces
        // that point away from the viewer are turned afterwards.
        for (Face& face : mesh.faces)
            if (face.AreaNormal().z > 0.f) face.Flip();
        return mesh;
    }
    const float shoulder = half - std::min(bevel, half);
    // Pairs of radius and z. The bevel is added to the first radius and taken from the second, so
    // the inner radius comes first.
    const Outline profile{{radii.x, half},          {radii.x, -shoulder}, {radii.x + bevel, -half},
                          {radii.y - bevel, -half}, {radii.y, -shoulder}, {radii.y, half}};
    std::vector<Section> sections;
    // One section more than there are sides, since the last side needs an end too.
    for (int i = 0; i <= sides; ++i) {
        Section& section = sections.emplace_back(Section{{}, paint});
        for (const Vec2& point : profile) section.points.emplace_back(along(i) * point.x, point.y);
    }
    // On a full circle the first and last sections coincide, and end caps would be hidden walls
    // inside the ring.
    mesh = std::abs(arc.y - arc.x) < 360.f ? SkinWithEnds(sections) : Skin(sections);
    mesh.FaceOutward();
    return mesh;
}

Mesh Sphere(const DataNode& part, const Palette& palette) {
    const Vec3 radii = part.At("sphere").AsVec3();
    const int sides = Count(part, "sides", 10, 4, 128), rows = sides / 2;
    const Paint paint = MainPaint(part, palette);
    const auto corner = [&](int side, int row) {
        const Vec2 uv = Vec2(side, row) / Vec2(sides, rows);
        // Starting at 90° puts the picture's seam at positive z, behind the sphere. The last
        // column has u = 1 rather than 0, so the picture does not run backwards across the seam.
        const Vec2 around = Direction(90.f + 360.f * uv.x), up = Direction(180.f * uv.y - 90.f);
        return Vertex{Vec3(around.x * up.x, up.y, around.y * up.x) * radii, {}, uv};
    };
    Mesh mesh;
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < sides; ++i)
            mesh.Add({corner(i, row), corner(i, row + 1), corner(i + 1, row + 1), corner(i + 1, row)}, paint);
    return mesh;
}

Mesh Rock(const DataNode& part, const Palette& palette) {
    const Vec3 radii = part.At("rock").AsVec3();
    const int seed = Count(part, "seed", 1, 0, 99999), detail = Count(part, "detail", 7, 1, 32);
    // The angle between neighbouring corners in radians, about 0.224 at detail 7. Nudges and rim
    // widths scale with it.
    const float rough = Number(part, "rough", 0.2f), spacing = kPi / 2.f / detail;
    const Paint paint = MainPaint(part, palette);
    const Paint hollow = palette.Read(part, "hollow", {paint.color * Vec4(Vec3(0.5f), 1.f)});
    RandomStream random(seed);
    // Craters draw from the stream before chips do, so changing the number of craters also changes
    // the chips.
    const std::vector<Patch> craters = SpreadPatches(Count(part, "craters", 5, 0, 64), {0.2f, 0.42f}, random);
    const std::vector<Patch> chips = SpreadPatches(Count(part, "chips", 9, 0, 64), {0.72f, 0.98f}, random);
    const Noise noise{.seed = seed, .octaves = 2};

    enum Ground { Open, Rim, Floor };
    // Depends on the direction alone, so triangles that share a corner get the same point and no
    // gaps open between them.
    const auto surface = [&](Vec3 direction, Ground& ground) {
        const Vec3 wander(noise.At(direction * 7.f), noise.At(direction * 7.f + 3.f), noise.At(direction * 7.f + 6.f));
        direction = Normalized(direction + wander * spacing * std::min(rough, 0.3f));
        ground = Open;
        for (const Patch& crater : craters) {
            // Negative inside the crater. At detail 7 the rim reaches 0.1 to either side of the
            // edge, so a crater of 0.3 has its floor below 0.2 and its rim up to 0.4. The first
            // crater that claims a point keeps it.
            const float beyond = Distance(direction, crater.centre) - crater.size;
            if (ground != Open || beyond > spacing * 0.45f) continue;
            ground = beyond < -spacing * 0.45f ? Floor : Rim;
            // Drawn onto the circle, so that even a coarse rock has round craters.
            if (ground == Rim) direction = crater.centre + Normalized(direction - crater.centre) * crater.size;
        }
        float radius = 1.f + rough * noise.At(direction * 1.1f);
        // A chip is a flat cut at distance `size` from the middle, met along this direction at
        // size / facing: 0.8 / 0.9 gives 0.89. Directions facing away never meet it, and skipping
        // them also avoids dividing by zero.
        for (const Patch& chip : chips)
            if (const float facing = Dot(direction, chip.centre); facing > 0.f)
                radius = std::min(radius, chip.size / facing);
        // Craters are applied after the chips, so they still show on a chipped side. The radii
        // stretch the finished unit rock.
        return direction * (radius + (ground == Floor ? -0.11f : ground == Rim ? 0.025f : 0.f)) * radii;
    };

    Mesh mesh;
    for (const std::vector<Vec3>& triangle : GeodesicTriangles(detail)) {
        const Vec4 stone = paint.color * Vec4(Vec3(0.9f + 0.15f * noise.At(triangle[0] * 2.f + 9.f)), 1.f);
        Face face;
        for (const Vec3& direction : triangle) {
            Ground ground;
            // Braces evaluate from left to right, so surface() has set `ground` before the colour
            // reads it.
            face.corners.push_back({surface(direction, ground), {}, {}, ground == Floor ? hollow.color : stone});
            face.glow = std::max(face.glow, ground == Floor ? hollow.glow : paint.glow);
        }
        // One normal for all corners gives the facets hard edges.
        for (Vertex& corner : face.corners) corner.normal = glm::normalize(face.AreaNormal());
        mesh.faces.push_back(std::move(face));
    }
    return mesh;
}

Mesh TexturedQuad(Vec2 size, Vec4 uv, const Paint& paint) {
    Mesh mesh;
    AddLid(mesh, CutRectangle(size, Vec4(0.f)), 0.f, true, paint);
    MapFlat(mesh, size, uv);
    return mesh;
}

Mesh Quad(const DataNode& part, const Palette& palette) {
    return TexturedQuad(part.At("quad").AsVec2(), PartUv(part), MainPaint(part, palette));
}

Mesh Panel(const DataNode& part, const Palette& palette) {
    const Vec2 size = part.At("panel").AsVec2();
    const DataNode* cut = part.Find("cut");
    Mesh mesh = EdgedFlat(CutRectangle(size, cut ? cut->AsVec4() : Vec4(0.f)), part, palette);
    MapFlat(mesh, size, PartUv(part));
    return mesh;
}

Mesh Flat(const DataNode& part, const Palette& palette) {
    Mesh mesh = EdgedFlat(PartOutline(part), part, palette);
    // Measured against a unit square whatever the outline's extent, so points from -0.5 to 0.5
    // span the picture.
    MapFlat(mesh, Vec2(1.f), PartUv(part));
    return mesh;
}

}  // namespace bake
