#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/resources/DataNode.h"

namespace engine {
namespace {

PixelSize ReadPngSize(const std::string& file) {
    constexpr std::string_view kSignature = "\x89PNG";
    std::array<char, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), header.size()) || !std::equal(kSignature.begin(), kSignature.end(), header.begin()))
        throw DataError(file + ": is not a PNG file");
    const auto bigEndian = [&header](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(header[i]);
        return static_cast<int>(value);
    };
    return {bigEndian(16), bigEndian(20)};
}

}  // namespace

Ref<Texture> Texture::Load(const std::string& path) {
    auto texture = std::make_shared<Texture>();
    texture->m_Name = std::filesystem::path(path).filename();
    if (const auto png = Resources::Find(path, ".png")) {
        texture->m_File = *png;
        texture->m_Size = ReadPngSize(*png);
    } else if (const auto svg = Resources::Find(path, ".svg")) {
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
    if (m_Pixels || m_Size.width == 0) m_Size = {Pixels().width, Pixels().height};
    return m_Size;
}

Color Texture::Sample(Vec2 uv) const {
    const Image& image = Pixels();
    const Vec2 at(Clamp01(uv.x) * image.width - 0.5f, Clamp01(1.f - uv.y) * image.height - 0.5f);
    const int x = FloorToInt(at.x), y = FloorToInt(at.y);
    const auto row = [&](int line) { return Lerp(image.At(x, line), image.At(x + 1, line), at.x - x); };
    return Lerp(row(y), row(y + 1), at.y - y);
}

const Image& Texture::Pixels() const {
    if (m_Pixels) return *m_Pixels;
    try {
        m_Pixels = Image::Load(m_File);
    } catch (const DataError& error) {
        // Loading is long over, and one bad picture is no reason to end a mission.
        Log::Error("{}", error.what());
        m_Pixels = Image{1, 1, {255, 0, 255, 255}};
    }
    m_Size = {m_Pixels->width, m_Pixels->height};
    return *m_Pixels;
}

Image& Texture::EditPixels() {
    Pixels();
    m_File.clear();
    MarkChanged();
    return *m_Pixels;
}

void Texture::ReleasePixels() const {
    if (!m_File.empty()) m_Pixels.reset();
}

}  // namespace engine
