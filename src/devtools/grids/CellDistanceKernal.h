#pragma once

#include <vector>

/// The offsets of a grid's cells within a search radius, nearest first. Distances are in shares of that radius.
class CellDistanceKernal {
public:
    /// The radius is a share of the grid's width and height. Does nothing when it is set up so already.
    void SetupCheck(int iXLength, int iYLength, float fSearchSize, bool bClamp);
    void InitalizeKernal(int iXLength, int iYLength, float fSearchSize, bool bClamp);

    int KernalLength() const { return static_cast<int>(m_Cells.size()); }
    /// Wrapped or clamped to the grid. Past the kernel's end they give the centre.
    int GetXSearchCoordinate(int ixSearchCenter, int iSearchIndex) const;
    int GetYSearchCoordinate(int iySearchCenter, int iSearchIndex) const;
    /// Past the kernel's end they give the largest float.
    float GetDistance(int iSearchIndex) const;
    float GetNeighbourShortestDistance(int iSearchIndex) const;

private:
    struct Cell {
        int x, y;
        float Distance;
        float NeighbourClosestDistance;  ///< Of the cell one step nearer on each axis.
    };

    bool Has(int index) const { return index >= 0 && index < KernalLength(); }
    int OnGrid(int coordinate, int length) const;

    std::vector<Cell> m_Cells;
    int _iXLength = 0, _iYLength = 0;
    float _fSearchSize = 0.f;
    bool _bClamp = false;
    bool _bIsSetup = false;
};
