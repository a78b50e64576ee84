/*
 * Builds and reworks shapes as lists of convex faces. The order of the corners says which way a
 * face looks, and AreaNormal() derives the direction from it, so code that mirrors or flips must
 * keep corners and normals in agreement. The viewer is on the side of negative z: painting and
 * seams touch only faces whose area normal points that way. Add() gives flat normals, which
 * Smooth() can average later.
 */
#include "bake/mesh/Mesh.h"

#include <array>
#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <map>

#include "engine/math/Random.h"

using namespace engine;

namespace bake {
namespace {

// Compared with the length of AreaNormal(), so it is twice the smallest area kept.
constexpr float kLeastArea = 1e-9f;

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), Normalized(glm::mix(a.normal, b.normal, t)), glm::mix(a.uv, b.uv, t),
            glm::mix(a.color, b.color, t)};
}

bool HasArea(const Face& face) {
    return face.corners.size() >= 3 && Length(face.AreaNormal()) > kLeastArea;
}

/// The piece of a face on the left of the line from `from` to `to`, as the viewer sees it.
Face LeftOf(const Face& face, Vec2 from, Vec2 to) {
    const auto side = [&](const Vertex& v) {
        return (to.x - from.x) * (v.position.y - from.y) - (to.y - from.y) * (v.position.x - from.x);
    };
    Face piece{{}, face.glow};
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
        const Vertex &a = face.corners[i], &b = face.corners[(i + 1) % face.corners.size()];
        // A corner on the line is kept, and a crossing is added only between corners strictly on
        // opposite sides, so no point comes twice. With sides 1 and -3 the cut is a quarter of the
        // way. The result may have fewer than three corners, which HasArea() sorts out.
        if (side(a) >= 0.f) piece.corners.push_back(a);
        if (side(a) * side(b) < 0.f) piece.corners.push_back(Mix(a, b, side(a) / (side(a) - side(b))));
    }
    return piece;
}

void Brighten(Vertex& vertex, float factor) {
    vertex.color *= Vec4(Vec3(factor), 1.f);
}

}  // namespace

float SignedArea(const std::vector<Vec2>& outline) {
    float sum = 0.f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 &a = outline[i], &b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum / 2.f;
}

Vec3 Face::AreaNormal() const {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += Cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum;
}

Vec3 Face::Centre() const {
    Vec3 sum;
    for (const Vertex& corner : corners) sum += corner.position;
    return sum / static_cast<float>(corners.size());
}

void Face::SetPaint(const Paint& paint) {
    glow = paint.glow;
    for (Vertex& corner : corners) corner.color = paint.color;
}

void Face::Flip() {
    std::ranges::reverse(corners);
    for (Vertex& corner : corners) corner.normal = -corner.normal;
}

void Mesh::Add(std::vector<Vertex> corners, const Paint& paint) {
    Face face{std::move(corners)};
    if (!HasArea(face)) return;
    face.SetPaint(paint);
    // The length cannot be zero after HasArea(). Normals that came with the corners are
    // overwritten.
    const Vec3 normal = glm::normalize(face.AreaNormal());
    for (Vertex& corner : face.corners) corner.normal = normal;
    faces.push_back(std::move(face));
}

void Mesh::AddPolygon(const std::vector<Vec3>& points, const Paint& paint) {
    std::vector<Vertex> corners;
    corners.reserve(points.size());
    for (const Vec3& point : points) corners.push_back({point});
    Add(std::move(corners), paint);
}

void Mesh::Append(const Mesh& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
}

void Mesh::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. The
    // matrix must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(forNormals) < 0.f;
    for (Face& face : faces) {
        for (Vertex& corner : face.corners) {
            corner.position = TransformPoint(matrix, corner.position);
            corner.normal = Normalized(forNormals * corner.normal);
        }
        // Mirroring reverses the winding but has already turned the normals correctly, so only the
        // corners are reversed, not Flip() called.
        if (mirrors) std::ranges::reverse(face.corners);
    }
}

void Mesh::FaceOutward() {
    float volume = 0.f;
    // Each term is six times the signed volume between the origin and a face. A closed shape
    // turned inside out sums to less than zero, wherever the origin lies.
    for (const Face& face : faces) volume += Dot(face.Centre(), face.AreaNormal());
    if (volume < 0.f)
        for (Face& face : faces) face.Flip();
}

void Mesh::Smooth() {
    // Normals more than about 57 degrees apart are not averaged, which leaves the edge sharp.
    constexpr float kCreaseCosine = 0.55f;
    const auto place = [](const Vertex& v) {
        // Positions are matched on a grid of 1/4096, so corners that differ by rounding usually
        // still meet.
        const Vec3 p = v.position * 4096.f;
        return std::array{RoundToInt(p.x), RoundToInt(p.y), RoundToInt(p.z)};
    };
    std::map<std::array<int, 3>, std::vector<Vec3>> meeting;
    for (const Face& face : faces)
        for (const Vertex& corner : face.corners) meeting[place(corner)].push_back(corner.normal);
    for (Face& face : faces) {
        for (Vertex& corner : face.corners) {
            Vec3 sum;
            // These are the normals from before smoothing, so the order of the faces does not
            // matter.
            for (const Vec3& normal : meeting[place(corner)])
                if (Dot(normal, corner.normal) > kCreaseCosine) sum += normal;
            corner.normal = Normalized(sum);
        }
    }
}

void Mesh::PaintThrough(std::vector<Vec2> outline, const Paint& paint) {
    // The inside must be on the left of every edge for the cuts below.
    if (SignedArea(outline) < 0.f) std::ranges::reverse(outline);
    std::vector<Face> result;
    for (const Face& face : faces) {
        Face inside = face;
        std::vector<Face> outside;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            // Each edge splits off what lies beyond it, and the rest goes on to the next edge, so
            // the pieces stay convex and do not overlap. This must come before inside is narrowed.
            if (Face piece = LeftOf(inside, b, a); HasArea(piece)) outside.push_back(std::move(piece));
            inside = LeftOf(inside, a, b);
        }
        // Faces that look away, stand edge-on or miss the outline stay whole, and their pieces are
        // dropped.
        if (face.AreaNormal().z > -kLeastArea || !HasArea(inside)) {
            result.push_back(face);
            continue;
        }
        inside.SetPaint(paint);
        result.push_back(std::move(inside));
        result.insert(result.end(), outside.begin(), outside.end());
    }
    faces = std::move(result);
}

void Mesh::AddSeams(float width) {
    std::vector<Face> seams;
    for (Face& face : faces) {
        // The side of a square with the same area. At a width of 0.01, faces below 0.08 get no
        // seam.
        const float size = std::sqrt(Length(face.AreaNormal()) / 2.f);
        if (face.glow > 0.f || face.AreaNormal().z >= 0.f || size < width * 8.f) continue;
        const Face outer = face;
        const Vec3 centre = outer.Centre();
        // The face shrinks and the seam fills the gap. On a square, 1.5 widths along the diagonal
        // move each edge in by about 1.06 widths.
        for (Vertex& corner : face.corners) corner.position = MoveTowards(corner.position, centre, width * 1.5f);
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            const std::size_t next = (i + 1) % face.corners.size();
            // Outer edge forward, inner edge back: the same turn as the face, so the seam looks
            // the same way.
            Face& seam =
                seams.emplace_back(Face{{outer.corners[i], outer.corners[next], face.corners[next], face.corners[i]}});
            for (Vertex& corner : seam.corners) Brighten(corner, 0.55f);
        }
    }
    faces.insert(faces.end(), seams.begin(), seams.end());
}

void Mesh::Mottle(float amount) {
    // Seeded by the number of faces, so the same mesh is mottled alike in every bake.
    RandomStream random(faces.size());
    for (Face& face : faces) {
        // Drawn for glowing faces too, so making one glow does not change the rest.
        const float factor = 1.f - amount * random.Value();
        if (face.glow == 0.f)
            for (Vertex& corner : face.corners) Brighten(corner, factor);
    }
}

void Mesh::ShadeByDepth(float amount) {
    float nearest = 0.f;
    for (const Face& face : faces)
        for (const Vertex& corner : face.corners) nearest = std::min(nearest, corner.position.z);
    for (Face& face : faces)
        if (face.glow == 0.f)
            for (Vertex& corner : face.corners)
                Brighten(corner, 1.f - amount * InverseLerp(nearest, -nearest * 0.3f, corner.position.z));
}

}  // namespace bake
