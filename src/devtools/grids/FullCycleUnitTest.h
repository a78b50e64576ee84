#pragma once

#include "devtools/grids/TextureHandeler.h"
#include "engine/scene/Component.h"

/// Paints the visits of a FullCycleGenerator into a texture, which a renderer on its object then shows.
class FullCycleUnitTest : public engine::Component {
public:
    static void Describe(engine::Description<FullCycleUnitTest>& type);

    void FullCycleTest();

    TextureHandeler _txhTextureHandeler;
    int iSeed = 0;  ///< Of the last run.

private:
    int TextureSizeX = 0, TextureSizeY = 0;  ///< As powers of two.
    int _iNumberOfPointsToCheck = 0;
    engine::Color _colNoVisitColour, _colVisitOnceColour, _colVisitTwiceColour;
};
