/*
 * Precomputes which cells a search round a point has to look at, and in what order. SetupCheck
 * rebuilds the list only when a setting changes; a caller then counts a search index up from 0 and
 * turns it into grid coordinates round its centre. As distances never fall along the list, it can
 * stop early.
 */
#include "devtools/grids/CellDistanceKernal.h"

#include <algorithm>
#include <limits>

#include "engine/math/Vector.h"

using namespace engine;

void CellDistanceKernal::SetupCheck(int iXLength, int iYLength, float fSearchSize, bool bClamp) {
    if (_bIsSetup && iXLength == _iXLength && iYLength == _iYLength && fSearchSize == _fSearchSize && bClamp == _bClamp)
        return;
    InitalizeKernal(iXLength, iYLength, fSearchSize, bClamp);
}

void CellDistanceKernal::InitalizeKernal(int iXLength, int iYLength, float fSearchSize, bool bClamp) {
    _iXLength = iXLength;
    _iYLength = iYLength;
    _fSearchSize = fSearchSize;
    _bClamp = bClamp;
    _bIsSetup = true;
    m_Cells.clear();
    // The settings are stored first, so SetupCheck does not retry bad sizes, which leave an empty
    // kernel.
    if (iXLength <= 0 || iYLength <= 0 || fSearchSize <= 0.f) return;

    const Vec2 grid(iXLength, iYLength);
    const auto distanceOf = [&](int x, int y) { return Length(Vec2(x, y) / grid) / fSearchSize; };
    const auto nearer = [](int offset) { return offset - Clamp(offset, -1, 1); };
    // The box holds the whole circle. On a width of 10 with a search size of 0.25 it runs from -3
    // to 3: offset 2 is at 0.2 / 0.25 = 0.8 and stays, 3 is at 1.2 and goes.
    const int across = TruncateToInt(2.f * fSearchSize * grid.x) + 2;
    const int up = TruncateToInt(2.f * fSearchSize * grid.y) + 2;
    for (int x = -(across / 2); x < across - across / 2; ++x)
        for (int y = -(up / 2); y < up - up / 2; ++y)
            if (distanceOf(x, y) < 1.f) m_Cells.push_back({x, y, distanceOf(x, y), distanceOf(nearer(x), nearer(y))});
    std::ranges::stable_sort(m_Cells, {}, &Cell::Distance);
}

int CellDistanceKernal::OnGrid(int coordinate, int length) const {
    // The remainder of a negative number is negative, hence the second step: -1 on a length of 10
    // wraps to 9, or clamps to 0.
    return _bClamp ? Clamp(coordinate, 0, length - 1) : (coordinate % length + length) % length;
}

int CellDistanceKernal::GetXSearchCoordinate(int ixSearchCenter, int iSearchIndex) const {
    return Has(iSearchIndex) ? OnGrid(ixSearchCenter + m_Cells[iSearchIndex].x, _iXLength) : ixSearchCenter;
}

int CellDistanceKernal::GetYSearchCoordinate(int iySearchCenter, int iSearchIndex) const {
    return Has(iSearchIndex) ? OnGrid(iySearchCenter + m_Cells[iSearchIndex].y, _iYLength) : iySearchCenter;
}

float CellDistanceKernal::GetDistance(int iSearchIndex) const {
    return Has(iSearchIndex) ? m_Cells[iSearchIndex].Distance : std::numeric_limits<float>::max();
}

float CellDistanceKernal::GetNeighbourShortestDistance(int iSearchIndex) const {
    return Has(iSearchIndex) ? m_Cells[iSearchIndex].NeighbourClosestDistance : std::numeric_limits<float>::max();
}
