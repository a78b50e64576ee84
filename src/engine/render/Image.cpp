#include "engine/render/Image.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <algorithm>

#include "engine/resources/DataNode.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Image Image::Load(const std::string& file) {
    // A PNG is decoded straight into the image's bytes, so that a large one is not held twice meanwhile.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, file.c_str()) != 0) {
        png.format = PNG_FORMAT_RGBA;
        Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
        image.bytes.resize(PNG_IMAGE_SIZE(png));
        if (png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr) != 0) return image;
        const std::string message = png.message;
        png_image_free(&png);
        throw DataError(fmt::format("{}: cannot be read as a picture ({})", file, message));
    }
    png_image_free(&png);
    // Pictures may be decoded on several threads at once, and the reader's first use sets it up.
    [[maybe_unused]] static const int kReaders = IMG_Init(IMG_INIT_PNG);
    Surface rgba(IMG_Load(file.c_str()), SDL_FreeSurface);
    // Most pictures decode in this order of bytes already, and are not copied once more to be put in it.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw DataError(fmt::format("{}: cannot be read as a picture ({})", file, SDL_GetError()));

    Image image{rgba->w, rgba->h};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.bytes.resize(rowBytes * image.height);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes,
                    image.bytes.begin() + y * rowBytes);
    return image;
}

bool Image::SavePng(const std::string& file) const {
    if (bytes.empty()) return false;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Color Image::At(int x, int y) const {
    if (bytes.empty()) return kClear;
    const std::size_t row = Clamp(y, 0, height - 1);
    const std::uint8_t* pixel = &bytes[(row * width + Clamp(x, 0, width - 1)) * 4];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

}  // namespace engine
