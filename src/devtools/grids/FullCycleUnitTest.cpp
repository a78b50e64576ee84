/*
 * Shows by colour how a FullCycleGenerator covers its range. Each number it yields is taken as a
 * pixel index in a blank grid, and the pixel's present colour serves as the record of an earlier
 * visit. The result appears once the grid is applied and its texture handed to the renderer.
 */
#include "devtools/grids/FullCycleUnitTest.h"

#include <limits>

#include "devtools/grids/FullCycleGenerator.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(FullCycleUnitTest);

void FullCycleUnitTest::Describe(Description<FullCycleUnitTest>& type) {
    type.Field("TextureSizeX", &FullCycleUnitTest::TextureSizeX);
    type.Field("TextureSizeY", &FullCycleUnitTest::TextureSizeY);
    type.Field("_iNumberOfPointsToCheck", &FullCycleUnitTest::_iNumberOfPointsToCheck);
    type.Field("_colNoVisitColour", &FullCycleUnitTest::_colNoVisitColour);
    type.Field("_colVisitOnceColour", &FullCycleUnitTest::_colVisitOnceColour);
    type.Field("_colVisitTwiceColour", &FullCycleUnitTest::_colVisitTwiceColour);
    type.Method("FullCycleTest", &FullCycleUnitTest::FullCycleTest);
}

void FullCycleUnitTest::FullCycleTest() {
    constexpr int kLargestPower = 12;
    // The sizes are exponents, so 3 gives 8 pixels. The cap of 12 keeps the area at 4096 * 4096 at
    // most, which fits an int.
    const int width = 1 << Clamp(TextureSizeX, 0, kLargestPower), height = 1 << Clamp(TextureSizeY, 0, kLargestPower);
    FullCycleGenerator generator;
    iSeed = Random().Range(0, std::numeric_limits<int>::max());
    generator.Setup(iSeed, width * height);

    TextureHandeler& grid = _txhTextureHandeler;
    grid.Initalise(width, height, _colNoVisitColour);
    for (int i = 0; i < _iNumberOfPointsToCheck; ++i) {
        const int pixel = generator.NextInt();
        grid.SetPixle(pixel, grid.GetPixle(pixel) == _colVisitOnceColour ? _colVisitTwiceColour : _colVisitOnceColour);
    }
    // This has to come before the renderer gets the texture, which may not exist until now.
    grid.Apply();
    if (Renderer* renderer = Owner().Get<Renderer>())
        renderer->OwnMaterial()->SetTexture(Material::kMainTexture, grid._texTargetTexture);
}
