#pragma once

#include <mutex>
#include <optional>

#include "engine/math/Shapes.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/Uploadable.h"
#include "engine/resources/Resources.h"

namespace engine {

/// A picture that materials and the GUI show. Its file is decoded only when the pixels are first needed. The renderer
/// reads pictures ahead on threads of their own, so any thread may ask for what is filled in lazily.
class Texture : public Uploadable {
public:
    /// From X.png, or else X.svg at the size that the file gives.
    static Ref<Texture> Load(const std::string& path);
    static Ref<Texture> Create(Image pixels);

    /// The last part of the resource path.
    const std::string& Name() const { return m_Name; }
    int Width() const { return Size().width; }
    int Height() const { return Size().height; }
    PixelSize Size() const;
    /// The size as far as it is known without decoding, or else zero.
    PixelSize KnownSize() const;

    /// Bilinear, with (0, 0) at the bottom left; clamped to the edges.
    Color Sample(Vec2 uv) const;
    /// A copy, since a thread that reads the picture ahead may take the texture's own meanwhile.
    Image Pixels() const;
    /// True when Pixels has nothing to decode. Textures that are not may decode on several threads at once.
    bool IsDecoded() const;
    /// True when its pixels exist only in memory, as those of a font's letters do: code may edit them, and no other
    /// thread may read them.
    bool IsInMemory() const;
    /// The changes show from the next frame on. Only for a texture that no other thread is reading.
    Image& EditPixels();
    /// Frees pixels that can be decoded again.
    void ReleasePixels() const;
    /// Hands over pixels that can be decoded again, and copies the others.
    Image TakePixels() const;
    /// The part of the picture that is not wholly clear, with (0, 0) at the bottom left, and a texel more on each side
    /// for filtering: a quad trimmed to it draws what the whole quad would, on fewer pixels.
    Rect VisibleUv() const;

    /// In every material; otherwise it is clamped unless the material says so.
    bool Repeats() const { return m_Repeats; }
    void SetRepeats(bool repeats) { m_Repeats = repeats; }

    /// A texture that is redrawn often, or that holds distances, does without the smaller copies of itself.
    bool HasMipmaps() const { return m_Mipmaps; }
    void SetMipmaps(bool mipmaps) { m_Mipmaps = mipmaps; }

    /// A picture that is black, such as a font's distance field, whose alpha alone tells: its pixels hold one byte a
    /// texel, the alpha, and the renderer draws it as black with that alpha. Sample reads four bytes a texel.
    bool IsAlphaOnly() const { return m_AlphaOnly; }
    void SetAlphaOnly(bool alphaOnly) { m_AlphaOnly = alphaOnly; }

private:
    /// The pixels, decoded if need be with the lock let go, so that no thread waits for another's decode: the first
    /// to finish keeps its own.
    const Image& Held(std::unique_lock<std::mutex>& lock) const;
    Image Decoded() const;

    std::string m_Name;
    std::string m_File;  ///< Empty when the pixels exist only in memory.
    bool m_Mipmaps = true;
    bool m_Repeats = false;
    bool m_AlphaOnly = false;
    /// Guards the pixels, the size and the visible part, which are filled in lazily.
    mutable std::mutex m_Lock;
    mutable std::optional<Image> m_Pixels;
    mutable PixelSize m_Size;
    mutable std::optional<Rect> m_VisibleUv;
};

}  // namespace engine
