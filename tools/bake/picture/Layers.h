#pragma once

#include <glm/mat3x3.hpp>

#include "bake/Palette.h"
#include "bake/picture/Image.h"

/// The layers that a picture is painted in. Each reads one layer of a recipe; docs/content.md lists the fields.
namespace bake {

/// Where a layer is painted. Recipes measure in hundredths of the picture's height, from its centre, with y down.
struct Easel {
    int width = 0, height = 0;
    glm::mat3 toPixels{1.f};
    Palette palette;
    float time = 0.f;  ///< From 0 to 1 over the frames of a sheet.

    float PixelsPerUnit() const;
};

Image Fill(const DataNode& layer, const Easel& easel);
Image Linear(const DataNode& layer, const Easel& easel);
Image Radial(const DataNode& layer, const Easel& easel);
Image Clouds(const DataNode& layer, const Easel& easel);
Image Stars(const DataNode& layer, const Easel& easel);
Image Planet(const DataNode& layer, const Easel& easel);
Image Fireball(const DataNode& layer, const Easel& easel);
Image Path(const DataNode& layer, const Easel& easel);
Image Circle(const DataNode& layer, const Easel& easel);
Image Svg(const DataNode& layer, const Easel& easel);

}  // namespace bake
