#pragma once

#include "bake/mesh/Mesh.h"

/// The shapes that a mesh is put together from. Each reads one part of a recipe; docs/content.md lists the fields.
namespace bake {

Mesh Loft(const DataNode& part, const Palette& palette);
Mesh Lathe(const DataNode& part, const Palette& palette);
Mesh Extrude(const DataNode& part, const Palette& palette);
Mesh Box(const DataNode& part, const Palette& palette);
Mesh Ring(const DataNode& part, const Palette& palette);
Mesh Sphere(const DataNode& part, const Palette& palette);
Mesh Rock(const DataNode& part, const Palette& palette);
Mesh Quad(const DataNode& part, const Palette& palette);
Mesh Panel(const DataNode& part, const Palette& palette);
Mesh Flat(const DataNode& part, const Palette& palette);

/// A rectangle that faces the viewer. `uv` is left, bottom, right, top.
Mesh TexturedQuad(Vec2 size, Vec4 uv, const Paint& paint);
std::vector<Vec2> ReadOutline(const DataNode& points);

}  // namespace bake
