/*
 * Holds a picture that comes from a file or exists only in memory, and decodes a file when its
 * pixels are first needed. Methods that need pixels take m_Lock and call Held, which lets the lock
 * go during the decode and takes it again to store the result. What Held returns is therefore good
 * only while the lock is held. An empty m_File marks pixels that cannot be decoded again, and
 * ReleasePixels and TakePixels leave those in place.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/render/MadeLog.h"
#include "engine/resources/DataNode.h"

namespace engine {
namespace {

PixelSize ReadPngSize(const std::string& file) {
    constexpr std::string_view kSignature = "\x89PNG";
    // Just enough to reach the size: 8 bytes of signature, 4 of chunk length and 4 of chunk type
    // put the width at 16 and the height at 20.
    std::array<char, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), header.size()) || !std::equal(kSignature.begin(), kSignature.end(), header.begin()))
        throw DataError(file + ": is not a PNG file");
    const auto bigEndian = [&header](std::size_t at) {
        std::uint32_t value = 0;
        // The cast keeps a byte above 127 from spreading its sign over the higher bits. The bytes
        // 0, 0, 5, 0 give 1280.
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(header[i]);
        return static_cast<int>(value);
    };
    return {bigEndian(16), bigEndian(20)};
}

/// The columns or rows from `first` to `last` that hold a texel which is not clear, a texel wider on each side, as
/// fractions of `count` counted from the start of `first`'s side.
Vec2 Widened(int first, int last, int count) {
    const auto fraction = [count](int texels) {
        return Clamp01(static_cast<float>(texels) / static_cast<float>(count));
    };
    // The end is one past the last texel, plus one for the margin: 2 to 5 out of 8 give 1/8 and
    // 7/8. Clamping keeps the margin inside the picture.
    return {fraction(first - 1), fraction(last + 2)};
}

Rect FindVisibleUv(const Image& image) {
    // The limits start crossed over, so the first visible texel sets all four, and a right of -1
    // afterwards means that there was none.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    // Four bytes a texel, or one for a picture of alpha alone; the alpha is the last.
    const std::size_t texels = static_cast<std::size_t>(image.width) * image.height;
    // The 4 for an empty picture only avoids a division by zero.
    const std::size_t parts = texels == 0 ? 4 : image.bytes.size() / texels;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &image.bytes[static_cast<std::size_t>(y) * image.width * parts];
        for (int x = 0; x < image.width; ++x) {
            if (row[x * parts + parts - 1] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A wholly clear picture counts as visible throughout, so the result is not an empty
    // rectangle.
    if (right < 0) return {0.f, 0.f, 1.f, 1.f};
    const Vec2 u = Widened(left, right, image.width);
    // The rows are counted from the top, and v from the bottom.
    const Vec2 v = Widened(image.height - 1 - bottom, image.height - 1 - top, image.height);
    // A corner and a size, not two corners: rows 1 to 3 of 10 flip to 6 to 8 and widen to 0.5 and
    // 1, which gives v = 0.5 and a height of 0.5.
    return {u.x, v.x, u.y - u.x, v.y - v.x};
}

}  // namespace

Ref<Texture> Texture::Load(const std::string& path) {
    auto texture = std::make_shared<Texture>();
    texture->m_Name = std::filesystem::path(path).filename();
    if (const auto png = Resources::Find(path, ".png")) {
        texture->m_File = *png;
        texture->m_Size = ReadPngSize(*png);
    } else if (const auto svg = Resources::Find(path, ".svg")) {
        // The size stays zero until the first decode, so KnownSize reports zero while Size has to
        // decode.
        texture->m_File = *svg;
    } else {
        return nullptr;
    }
    return texture;
}

Ref<Texture> Texture::Create(Image pixels) {
    auto texture = std::make_shared<Texture>();
    texture->m_Pixels = std::move(pixels);
    return texture;
}

PixelSize Texture::Size() const {
    std::unique_lock lock(m_Lock);
    // Held pixels are asked even when a size is stored, since edits may have changed theirs.
    if (m_Pixels || m_Size.width == 0) Held(lock);
    return m_Size;
}

PixelSize Texture::KnownSize() const {
    const std::lock_guard lock(m_Lock);
    return m_Pixels ? PixelSize{m_Pixels->width, m_Pixels->height} : m_Size;
}

Color Texture::Sample(Vec2 uv) const {
    std::unique_lock lock(m_Lock);
    const Image& image = Held(lock);
    // Texel centres lie at halves: in a picture 4 wide, u = 0.5 gives 1.5, midway between texels 1
    // and 2. At u = 0 the left neighbour is -1 and at u = 1 the right one is 4, so At is asked for
    // texels just beyond the edges.
    const Vec2 at(Clamp01(uv.x) * image.width - 0.5f, Clamp01(1.f - uv.y) * image.height - 0.5f);
    const int x = FloorToInt(at.x), y = FloorToInt(at.y);
    const auto row = [&](int line) { return Lerp(image.At(x, line), image.At(x + 1, line), at.x - x); };
    return Lerp(row(y), row(y + 1), at.y - y);
}

Image Texture::Pixels() const {
    std::unique_lock lock(m_Lock);
    // The copy is finished before the lock is released.
    return Held(lock);
}

bool Texture::IsDecoded() const {
    const std::lock_guard lock(m_Lock);
    return m_Pixels.has_value();
}

bool Texture::IsInMemory() const {
    const std::lock_guard lock(m_Lock);
    return m_File.empty();
}

const Image& Texture::Held(std::unique_lock<std::mutex>& lock) const {
    if (!m_Pixels) {
        lock.unlock();
        Image pixels = Decoded();
        lock.lock();
        // Another thread may have stored its pixels while the lock was free; then this decode is
        // dropped.
        if (!m_Pixels) m_Pixels = std::move(pixels);
    }
    m_Size = {m_Pixels->width, m_Pixels->height};
    return *m_Pixels;
}

Image Texture::Decoded() const {
    MadeLog::Note("decoding", m_Name);
    try {
        return Image::Load(m_File);
    } catch (const DataError& error) {
        // Loading is long over, and one bad picture is no reason to end a mission.
        Log::Error("{}", error.what());
        // One opaque magenta texel, which Held stores like any picture, so the file is not tried
        // again until the pixels are released or taken.
        return Image{1, 1, {255, 0, 255, 255}};
    }
}

Image& Texture::EditPixels() {
    std::unique_lock lock(m_Lock);
    Held(lock);
    // Only after Held, which may still need the file to decode. From here on the edited pixels are
    // the sole copy, and the empty name keeps ReleasePixels from freeing them.
    m_File.clear();
    m_VisibleUv.reset();
    MarkChanged();
    return *m_Pixels;
}

void Texture::ReleasePixels() const {
    const std::lock_guard lock(m_Lock);
    if (!m_File.empty()) m_Pixels.reset();
}

Image Texture::TakePixels() const {
    std::unique_lock lock(m_Lock);
    const Image& pixels = Held(lock);
    if (m_File.empty()) return pixels;
    // Moves the pixels out and leaves none behind, so the next need decodes the file again. The
    // stored size remains.
    return *std::exchange(m_Pixels, std::nullopt);
}

Rect Texture::VisibleUv() const {
    // The pixels stay decoded: the renderer asks for this before the texture's first upload frees them.
    std::unique_lock lock(m_Lock);
    // Kept once found, even after the pixels are released; EditPixels resets it.
    if (!m_VisibleUv) m_VisibleUv = FindVisibleUv(Held(lock));
    return *m_VisibleUv;
}

}  // namespace engine
