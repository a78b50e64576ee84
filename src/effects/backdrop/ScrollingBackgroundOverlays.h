#pragma once

#include "effects/backdrop/ScrollingBackgroundOverlaysBase.h"

/// Dresses the backdrop from three tables of materials that the scene holds, and then lets go of the tables.
class ScrollingBackgroundOverlays : public ScrollingBackgroundOverlaysBase {
public:
    static void Describe(engine::Description<ScrollingBackgroundOverlays>& type);

private:
    Layers ChooseLayers(int mission) override;

    Materials m_ScrollingOpaqueBGMaterials;
    Materials m_ScrollingStarMaterials;
    Materials m_ScrollingNebulaMaterials;
};
