/*
 * Declares how one picture recipe is painted and how all are baked.
 */
#pragma once

#include "bake/Job.h"
#include "bake/picture/Image.h"

namespace bake {

inline constexpr std::string_view kPictureEnding = ".picture.yaml";

Image PaintPicture(Job& job, const Recipe& recipe);
void BakePictures(Job& job);

}  // namespace bake
