/*
 * Holds the pixel work behind baked pictures: reading SVG, blending layers, masking, blurring and
 * writing PNG. Pixels are kept premultiplied from FromSvg on, so blends and blurs can scale all
 * four channels alike, and EncodePng divides the alpha out again at the end. Draw and Blur split
 * their work with InPieces into ranges that do not overlap.
 */
#include "bake/picture/Image.h"

#include <SDL2/SDL_image.h>
#include <stb/stb_image_write.h>

#include <glm/common.hpp>
#include <memory>

#include "bake/Parallel.h"

namespace bake {
namespace {

// Both colours are premultiplied. `multiply` keeps the alpha below and has no effect where the
// layer is clear, and `inside` also leaves the alpha below as it was.
Vec4 Blended(Vec4 below, Vec4 above, Image::Blend blend) {
    switch (blend) {
        case Image::Blend::over: return above + below * (1.f - above.w);
        case Image::Blend::add: return {Vec3(below + above), above.w + below.w * (1.f - above.w)};
        case Image::Blend::multiply: return below * Vec4(Vec3(above) + (1.f - above.w), 1.f);
        case Image::Blend::erase: return below * (1.f - above.w);
        case Image::Blend::inside: return above * below.w + below * (1.f - above.w);
    }
    return below;
}

/// A running mean over `count` pixels that lie `stride` apart. Beyond the ends all is clear.
void BoxBlur(Vec4* pixels, int count, int stride, int reach) {
    // sums[i] is the total of the first i pixels, so a window of any width costs one subtraction,
    // and the pixels can be overwritten in place. The divisor stays the full width at the ends,
    // which is what fades them to clear.
    std::vector<Vec4> sums(count + 1);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + pixels[i * stride];
    for (int i = 0; i < count; ++i)
        pixels[i * stride] =
            (sums[std::min(i + reach + 1, count)] - sums[std::max(i - reach, 0)]) / (2.f * reach + 1.f);
}

/// Calls `work` with each range of `count` in turn, in pieces large enough to be worth a thread.
template <class Work>
void InPieces(std::size_t count, std::size_t piece, const Work& work) {
    // Rounds up, so 150000 pixels in pieces of 65536 make three, the last one shorter.
    ParallelFor(static_cast<int>((count + piece - 1) / piece), [&](int i) {
        const std::size_t first = i * piece;
        work(first, std::min(count, first + piece));
    });
}

constexpr std::size_t kPixelsPerPiece = 1 << 16;

}  // namespace

Image Image::FromSvg(const std::string& document, int width, int height) {
    Image image(width, height);
    // Reads the document's own memory, so `document` must outlive the stream. IMG_LoadSVG_RW does
    // not close it.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(document.data(), static_cast<int>(document.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSVG_RW(stream.get()), SDL_FreeSurface);
    // A document that cannot be loaded gives a clear image, not an error.
    if (!surface) return image;
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        // Steps by pitch, as rows of a surface may be padded.
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < std::min(width, surface->w); ++x, p += 4)
            image.At(x, y) = Premultiplied(Vec4(p[0], p[1], p[2], p[3]) / 255.f);
    }
    return image;
}

// Pixels are matched by index, so the layer must have the same size.
void Image::Draw(const Image& layer, Blend blend, float opacity) {
    InPieces(m_Pixels.size(), kPixelsPerPiece, [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i)
            m_Pixels[i] = Blended(m_Pixels[i], layer.m_Pixels[i] * opacity, blend);
    });
}

// Replaces pixels without blending or clipping, so the other image must fit at that place.
void Image::Paste(const Image& other, int left, int top) {
    for (int y = 0; y < other.m_Height; ++y) std::copy_n(&other.At(0, y), other.m_Width, &At(left, top + y));
}

void Image::Mask(const Image& mask) {
    for (std::size_t i = 0; i < m_Pixels.size(); ++i) m_Pixels[i] *= mask.m_Pixels[i].w;
}

Image Image::Silhouette(Vec4 color) const {
    Image result = *this;
    for (Vec4& pixel : result.m_Pixels) pixel = Premultiplied(color) * pixel.w;
    return result;
}

void Image::Blur(float radius) {
    // Three running means are as good as a bell curve.
    const int reach = std::max(1, engine::RoundToInt(radius / 2.f));
    const std::size_t rowsPerPiece = std::max<std::size_t>(1, kPixelsPerPiece / m_Width);
    const std::size_t columnsPerPiece = std::max<std::size_t>(1, kPixelsPerPiece / m_Height);
    // A radius of 4 gives a reach of 2, a window of five pixels. Columns are neighbours m_Width
    // apart in memory.
    for (int pass = 0; pass < 3; ++pass) {
        InPieces(m_Height, rowsPerPiece, [&](std::size_t first, std::size_t end) {
            for (std::size_t y = first; y < end; ++y) BoxBlur(&At(0, y), m_Width, 1, reach);
        });
        InPieces(m_Width, columnsPerPiece, [&](std::size_t first, std::size_t end) {
            for (std::size_t x = first; x < end; ++x) BoxBlur(&At(x, 0), m_Height, m_Width, reach);
        });
    }
}

std::string Image::EncodePng() const {
    constexpr float kFaintest = 0.002f;
    // An ordered dither, against bands in dim skies.
    constexpr float kRounding[2][2] = {{0.125f, 0.625f}, {0.875f, 0.375f}};
    // Clear pixels take the colour of their neighbours, or filtering would draw a dark fringe.
    Image spread = *this;
    spread.Blur(4.f);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(m_Pixels.size() * 4);
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            // Nearly clear pixels borrow just the colour from the blurred copy. The alpha below
            // still comes from the pixel itself, so they stay clear.
            const Vec4 source = At(x, y).w > kFaintest ? At(x, y) : spread.At(x, y);
            const Vec4 straight(source.w > 1e-4f ? Vec3(source) / source.w : Vec3(), At(x, y).w);
            // The four offsets average 0.5, and the cast then cuts off the fraction. A level of
            // 10.3 becomes 11 at one pixel in four and 10 at the others. The largest sum is
            // 255.875, which still fits a byte.
            const Vec4 levels = glm::clamp(straight, 0.f, 1.f) * 255.f + kRounding[y & 1][x & 1];
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(levels[i]));
        }
    }
    std::string file;
    // Captures nothing, so that it converts to the plain function pointer that stb expects; the
    // string travels through `to`.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, m_Width, m_Height, 4, bytes.data(), m_Width * 4);
    return file;
}

}  // namespace bake
