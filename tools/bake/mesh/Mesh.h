#pragma once

#include <vector>

#include "bake/Palette.h"

namespace bake {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color;
};

/// A convex polygon, clockwise as seen from outside.
struct Face {
    std::vector<Vertex> corners;
    float glow = 0.f;

    /// Points outward, and is as long as twice the area.
    Vec3 AreaNormal() const;
    Vec3 Centre() const;
    void SetPaint(const Paint& paint);
    void Flip();
};

/// A shape under construction, in the game's space.
struct Mesh {
    std::vector<Face> faces;

    /// Adds a flat face, unless it has no area.
    void Add(std::vector<Vertex> corners, const Paint& paint);
    void AddPolygon(const std::vector<Vec3>& points, const Paint& paint);
    void Append(const Mesh& other);

    void Transform(const engine::Mat4& matrix);
    /// Turns a closed shape the right way out.
    void FaceOutward();
    /// Rounds the shading over every edge that is not a crease.
    void Smooth();
    /// Paints whatever the viewer sees through a convex outline, cutting faces along its edges.
    void PaintThrough(std::vector<Vec2> outline, const Paint& paint);
    /// Draws a dark line round every face that is large enough, so that it reads as a plate.
    void AddSeams(float width);
    /// Varies the brightness from face to face.
    void Mottle(float amount);
    /// Darkens what lies far from the viewer, which parts the layers of a ship.
    void ShadeByDepth(float amount);
};

/// Positive when the outline runs from +x toward +y.
float SignedArea(const std::vector<Vec2>& outline);

}  // namespace bake
