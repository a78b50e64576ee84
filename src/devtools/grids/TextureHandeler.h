#pragma once

#include <optional>

#include "engine/render/Texture.h"

/// A grid of colours to edit beside a texture. Row 0 is the bottom one, and pixel (x, y) has the running index
/// x + y * Width. A read outside the grid gives black, and a write there does nothing.
class TextureHandeler {
public:
    using Color = engine::Color;

    TextureHandeler() = default;
    explicit TextureHandeler(engine::Ref<engine::Texture> texture);

    int Width() const { return static_cast<int>(_colTextureColours.size()); }
    int Height() const { return Width() > 0 ? static_cast<int>(_colTextureColours.front().size()) : 0; }
    bool Clamp() const { return _texTargetTexture && !_texTargetTexture->Repeats(); }
    int GetLength();

    void Initalise() { FetchPixleColours(); }
    void Initalise(int iWidth, int iHeight, Color colColour);
    void FetchPixleColours();
    /// Reads the grid again when the target has been replaced.
    void CheckForTextureChange();

    /// Wraps or clamps as the texture does, and by the texture's size. Black without a texture.
    Color GetPixle(int iX, int iY);
    /// By shares of the grid, from 0 up to 1.
    Color GetPixle(float fX, float fY) const;
    Color GetPixle(int iPixleIndex) const;
    void SetPixle(int iX, int iY, Color colour);
    void SetPixle(float fX, float fY, Color colour);
    void SetPixle(int iPixleIndex, Color colour);
    /// Copies a rectangle, without its end column and row, as far as it fits.
    void SetPixles(int iSourceXStart, int iSourceYStart, int iSourceXEnd, int iSourceYEnd, int iDestinationXStart,
                   int iDestinationYStart, const TextureHandeler* txhTextureHandeler);

    void ExpandUP(int iRowsToAdd, Color colExpansionColour);
    void ExpandDown(int iRowsToAdd, Color colExpansionColour);
    void ExpandLeft(int iRowsToAdd, Color colExpansionColour);
    void ExpandRight(int iRowsToAdd, Color colExpansionColour);

    /// The ring `iLayer` pixels out, counter-clockwise from its bottom left corner; for layer 0, the pixel itself.
    std::vector<Color> GetNeighbours(int iX, int iY, int iLayer);
    std::vector<Color> GetNeighbours(int iPixleIndex, int iLayer);

    /// By running index. Nothing without a grid.
    std::optional<std::vector<Color>> GetTextureColourArray() const;
    /// Writes the grid into the target, which is made or resized as needed.
    void Apply();
    engine::Ref<engine::Texture> GenerateTexture(engine::Ref<engine::Texture> texTextureToOverride) const;
    /// Applies the grid and writes it as a PNG file under the save folder. False when that fails, and for a name that
    /// would lead out of the folder.
    bool SaveTexture(const std::string& strSaveAddress);

    engine::Ref<engine::Texture> _texTargetTexture;

private:
    using Column = std::vector<Color>;

    bool Contains(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }
    Color At(int x, int y) const { return Contains(x, y) ? _colTextureColours[x][y] : engine::kBlack; }

    engine::Ref<engine::Texture> _texPreviousTexture;
    std::vector<Column> _colTextureColours;
};
