/*
 * Shrinks pictures and lays them out in a grid, row by row, saving a PNG whenever the grid is
 * full. A last page that is not full is saved only if Flush is called.
 */
#include "drive/ContactSheet.h"

#include <fmt/core.h>

#include "drive/Session.h"

using namespace engine;

namespace drive {
namespace {

Color Average(const Image& picture, int left, int top, int side) {
    Color sum = kClear;
    for (int y = top; y < top + side; ++y)
        for (int x = left; x < left + side; ++x) sum = sum + picture.At(x, y);
    return sum * (1.f / static_cast<float>(side * side));
}

}  // namespace

// The page is sized anew from each picture, so those on one page must share a size. With four
// columns, the sixth picture goes to column 1 of row 1.
void ContactSheet::Add(const Image& picture, Rect part, int shrink) {
    const int width = static_cast<int>(part.width) / shrink, height = static_cast<int>(part.height) / shrink;
    m_Page.width = width * m_Columns;
    m_Page.height = height * m_Rows;
    m_Page.bytes.resize(4 * m_Page.width * m_Page.height);
    const int left = m_Count % m_Columns * width, top = m_Count / m_Columns * height;
    // Stops one pixel short each way, which leaves a thin gap between pictures.
    for (int y = 0; y < height - 1; ++y)
        for (int x = 0; x < width - 1; ++x)
            Put(left + x, top + y,
                Average(picture, static_cast<int>(part.x) + x * shrink, static_cast<int>(part.y) + y * shrink, shrink));
    if (++m_Count == m_Columns * m_Rows) Flush();
}

// Pages are numbered from 1, and an empty page is not written.
void ContactSheet::Flush() {
    if (m_Count == 0) return;
    std::filesystem::create_directories(std::filesystem::absolute(m_Stem).parent_path());
    const std::string file = fmt::format("{}-{}.png", m_Stem.native(), ++m_Pages);
    if (!m_Page.SavePng(file)) throw Failure(file + " cannot be written");
    m_Page = {};
    m_Count = 0;
}

void ContactSheet::Put(int x, int y, Color color) {
    auto byte = m_Page.bytes.begin() + 4 * (y * m_Page.width + x);
    for (const float part : {color.r, color.g, color.b, 1.f})
        *byte++ = static_cast<std::uint8_t>(RoundToInt(part * 255.f));
}

}  // namespace drive
