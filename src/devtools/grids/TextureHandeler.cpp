/*
 * Keeps a texture's pixels in memory as columns of colours, where they are read, painted and
 * extended, and writes them back on Apply or SaveTexture. Row 0 here is the last row of the image,
 * so loading and writing both flip the rows. Several methods first check whether the target
 * texture was replaced; if so, they load the new one and drop edits that were not applied.
 */
#include "devtools/grids/TextureHandeler.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

// At a size of 8, 9 becomes 7 when clamped and 1 when wrapped, and -1 becomes 7 either way.
int Addressed(int coordinate, int size, bool clamp) {
    if (size <= 0) return 0;
    // A negative one wraps even on a clamped texture.
    return clamp && coordinate >= 0 ? std::min(coordinate, size - 1) : (coordinate % size + size) % size;
}

std::size_t CountOf(int wanted) {
    // Cast directly, a negative count would become a huge one.
    return static_cast<std::size_t>(std::max(wanted, 0));
}

}  // namespace

TextureHandeler::TextureHandeler(Ref<Texture> texture) : _texTargetTexture(std::move(texture)) {
    CheckForTextureChange();
}

int TextureHandeler::GetLength() {
    CheckForTextureChange();
    if (_colTextureColours.empty()) FetchPixleColours();
    return Width() * Height();
}

void TextureHandeler::Initalise(int iWidth, int iHeight, Color colColour) {
    // Marks the present texture as seen, so that the next check does not load it over these
    // colours.
    _texPreviousTexture = _texTargetTexture;
    _colTextureColours.assign(CountOf(iWidth), Column(CountOf(iHeight), colColour));
}

void TextureHandeler::FetchPixleColours() {
    if (!_texTargetTexture) return _colTextureColours.clear();
    const Image& image = _texTargetTexture->Pixels();
    Initalise(image.width, image.height, kBlack);
    for (int x = 0; x < Width(); ++x)
        for (int y = 0; y < Height(); ++y) SetPixle(x, y, image.At(x, image.height - 1 - y));
}

void TextureHandeler::CheckForTextureChange() {
    // The new target is recorded before it is loaded. Setting it to null is recorded too, but
    // leaves the pixels in memory.
    if (std::exchange(_texPreviousTexture, _texTargetTexture) != _texTargetTexture && _texTargetTexture)
        FetchPixleColours();
}

Color TextureHandeler::GetPixle(int iX, int iY) {
    CheckForTextureChange();
    // Without a texture the result is black even when there are pixels in memory.
    if (!_texTargetTexture) return kBlack;
    return At(Addressed(iX, _texTargetTexture->Width(), Clamp()), Addressed(iY, _texTargetTexture->Height(), Clamp()));
}

// Fractions count from 0 up to, but not including, 1: at a width of 8, 0.5 is column 4 and 1 is 8,
// one past the last.
Color TextureHandeler::GetPixle(float fX, float fY) const {
    return At(TruncateToInt(static_cast<float>(Width()) * fX), TruncateToInt(static_cast<float>(Height()) * fY));
}

Color TextureHandeler::GetPixle(int iPixleIndex) const {
    return Width() > 0 ? At(iPixleIndex % Width(), iPixleIndex / Width()) : kBlack;
}

// A pixel off the grid is dropped, not wrapped or clamped as GetPixle does with a pair of whole
// numbers.
void TextureHandeler::SetPixle(int iX, int iY, Color colour) {
    if (Contains(iX, iY)) _colTextureColours[iX][iY] = colour;
}

void TextureHandeler::SetPixle(float fX, float fY, Color colour) {
    SetPixle(TruncateToInt(static_cast<float>(Width()) * fX), TruncateToInt(static_cast<float>(Height()) * fY), colour);
}

void TextureHandeler::SetPixle(int iPixleIndex, Color colour) {
    if (Width() > 0) SetPixle(iPixleIndex % Width(), iPixleIndex / Width(), colour);
}

void TextureHandeler::SetPixles(int iSourceXStart, int iSourceYStart, int iSourceXEnd, int iSourceYEnd,
                                int iDestinationXStart, int iDestinationYStart,
                                const TextureHandeler* txhTextureHandeler) {
    if (!txhTextureHandeler) return;
    // A negative destination skips that much of the source: columns 5 up to 9, put at -2, are read
    // from 7 and written from 0, which leaves two of them.
    const int fromX = iSourceXStart - std::min(iDestinationXStart, 0), toX = std::max(iDestinationXStart, 0);
    const int fromY = iSourceYStart - std::min(iDestinationYStart, 0), toY = std::max(iDestinationYStart, 0);
    if (iSourceXEnd <= fromX || iSourceYEnd <= fromY) return Log::Error("Texture Coordinate Error");
    for (int x = 0; x < std::min(iSourceXEnd - fromX, Width() - toX); ++x)
        for (int y = 0; y < std::min(iSourceYEnd - fromY, Height() - toY); ++y)
            if (txhTextureHandeler->Contains(fromX + x, fromY + y))
                SetPixle(toX + x, toY + y, txhTextureHandeler->At(fromX + x, fromY + y));
}

void TextureHandeler::ExpandUP(int iRowsToAdd, Color colExpansionColour) {
    for (Column& column : _colTextureColours) column.insert(column.end(), CountOf(iRowsToAdd), colExpansionColour);
}

// The existing rows move up by the number added, so a pixel's old y no longer finds it.
void TextureHandeler::ExpandDown(int iRowsToAdd, Color colExpansionColour) {
    for (Column& column : _colTextureColours) column.insert(column.begin(), CountOf(iRowsToAdd), colExpansionColour);
}

void TextureHandeler::ExpandLeft(int iRowsToAdd, Color colExpansionColour) {
    _colTextureColours.insert(_colTextureColours.begin(), CountOf(iRowsToAdd), Column(Height(), colExpansionColour));
}

void TextureHandeler::ExpandRight(int iRowsToAdd, Color colExpansionColour) {
    _colTextureColours.insert(_colTextureColours.end(), CountOf(iRowsToAdd), Column(Height(), colExpansionColour));
}

std::vector<Color> TextureHandeler::GetNeighbours(int iX, int iY, int iLayer) {
    if (iLayer <= 0) return {GetPixle(iX, iY)};
    std::vector<Color> ring;
    int x = iX - iLayer, y = iY - iLayer;
    // Each side stops one short of the next corner, so no corner is taken twice: layer 1 gives 8
    // colours and layer 2 gives 16.
    for (const auto& [stepX, stepY] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}})
        for (int step = 0; step < 2 * iLayer; ++step, x += stepX, y += stepY) ring.push_back(GetPixle(x, y));
    return ring;
}

std::vector<Color> TextureHandeler::GetNeighbours(int iPixleIndex, int iLayer) {
    const int width = std::max(Width(), 1);
    return GetNeighbours(iPixleIndex % width, iPixleIndex / width, iLayer);
}

std::optional<std::vector<Color>> TextureHandeler::GetTextureColourArray() const {
    if (_colTextureColours.empty()) return std::nullopt;
    std::vector<Color> colours;
    colours.reserve(static_cast<std::size_t>(Width()) * Height());
    for (int i = 0; i < Width() * Height(); ++i) colours.push_back(GetPixle(i));
    return colours;
}

void TextureHandeler::Apply() {
    // Both are set, so the next check does not reload colours that were rounded to bytes.
    _texPreviousTexture = _texTargetTexture = GenerateTexture(_texTargetTexture);
}

Ref<Texture> TextureHandeler::GenerateTexture(Ref<Texture> texTextureToOverride) const {
    if (Height() == 0) return texTextureToOverride;
    Image image{Width(), Height()};
    for (int y = Height() - 1; y >= 0; --y) {
        for (int x = 0; x < Width(); ++x) {
            const Color colour = At(x, y);
            for (float part : {colour.r, colour.g, colour.b, colour.a})
                image.bytes.push_back(static_cast<std::uint8_t>(RoundToInt(Clamp01(part) * 255.f)));
        }
    }
    if (texTextureToOverride) {
        // The texture is edited in place, so whatever refers to it gets the new pixels.
        texTextureToOverride->EditPixels() = std::move(image);
        return texTextureToOverride;
    }
    Ref<Texture> texture = Texture::Create(std::move(image));
    texture->SetMipmaps(false);
    return texture;
}

bool TextureHandeler::SaveTexture(const std::string& strSaveAddress) {
    const std::filesystem::path name = std::filesystem::path(strSaveAddress + ".png").lexically_normal();
    CheckForTextureChange();
    // In normal form, a path that climbs out of the save folder begins with two dots: a/../../b
    // becomes ../b.png and is refused.
    if (Height() == 0 || name.is_absolute() || *name.begin() == "..") return false;
    // Puts pending edits into the texture, whose pixels are what gets saved.
    Apply();
    Log::Debug("Saving");
    return _texTargetTexture->Pixels().SavePng(Device::SaveFolder() / name);
}
