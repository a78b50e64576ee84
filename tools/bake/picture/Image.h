#pragma once

#include <string>
#include <vector>

#include "bake/Fields.h"

namespace bake {

/// A picture under construction: rows from the top, colours premultiplied by alpha.
class Image {
public:
    enum class Blend { over, add, multiply, erase, inside };

    Image(int width, int height) : m_Width(width), m_Height(height), m_Pixels(width * height) {}
    /// Draws a whole SVG document at this size. Clear when it cannot be read.
    static Image FromSvg(const std::string& document, int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec4& At(int x, int y) { return m_Pixels[y * m_Width + x]; }
    const Vec4& At(int x, int y) const { return m_Pixels[y * m_Width + x]; }

    /// Lays a picture of the same size on this one.
    void Draw(const Image& layer, Blend blend, float opacity = 1.f);
    void Paste(const Image& other, int left, int top);
    /// Keeps only what the mask's alpha covers.
    void Mask(const Image& mask);
    /// The picture's alpha in one colour, given straight.
    Image Silhouette(Vec4 color) const;
    void Blur(float radius);

    std::string EncodePng() const;

private:
    int m_Width, m_Height;
    std::vector<Vec4> m_Pixels;
};

inline Vec4 Premultiplied(Vec4 color) {
    return {Vec3(color) * color.w, color.w};
}

}  // namespace bake
