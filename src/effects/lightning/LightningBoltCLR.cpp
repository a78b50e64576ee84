/*
 * Feeds the points of a LineBolt to a CustomLineRenderer in each frame, then lets Discharge switch
 * the MeshRenderer on or off.
 */
#include "effects/lightning/LightningBoltCLR.h"

#include "effects/strips/CustomLineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(LightningBoltCLR);

void LightningBoltCLR::Describe(Description<LightningBoltCLR>& type) {
    type.Base<LineBolt>();
    type.Needs<CustomLineRenderer>();
}

void LightningBoltCLR::OnStart() {
    Owner().Get<CustomLineRenderer>()->SetVertexCount(zigs);
}

void LightningBoltCLR::OnFrame() {
    CustomLineRenderer& line = *Owner().Get<CustomLineRenderer>();
    // Without both ends no position is written, and Discharge hides the line.
    for (int i = 0; i < PointCount(); ++i) line.SetPosition(i, Point(i));
    Discharge(*Owner().Get<MeshRenderer>());
}
