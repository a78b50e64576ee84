#pragma once

#include <filesystem>

#include "engine/math/Shapes.h"
#include "engine/render/Image.h"

namespace drive {

/// Pictures of one size in rows, written out whenever a page is full.
class ContactSheet {
public:
    ContactSheet(std::filesystem::path stem, int columns, int rows)
        : m_Stem(std::move(stem)), m_Columns(columns), m_Rows(rows) {}

    /// Takes the `part` of the picture, measured from its top left, at one `shrink`th of its size.
    void Add(const engine::Image& picture, engine::Rect part, int shrink);
    void Flush();

private:
    void Put(int x, int y, engine::Color color);

    std::filesystem::path m_Stem;
    int m_Columns, m_Rows;
    int m_Count = 0, m_Pages = 0;
    engine::Image m_Page;
};

}  // namespace drive
