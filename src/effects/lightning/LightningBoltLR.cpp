/*
 * Draws a LineBolt with a LineRenderer, whose points are rewritten in each frame before Discharge
 * shows or hides it.
 */
#include "effects/lightning/LightningBoltLR.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(LightningBoltLR);

void LightningBoltLR::Describe(Description<LightningBoltLR>& type) {
    type.Base<LineBolt>();
    type.Needs<LineRenderer>();
}

void LightningBoltLR::OnCreate() {
    // Goes first, as it raises a negative zigs to 0 before that becomes the point count.
    LineBolt::OnCreate();
    Owner().Get<LineRenderer>()->SetPointCount(zigs);
}

void LightningBoltLR::OnFrame() {
    LineRenderer& line = *Owner().Get<LineRenderer>();
    for (int i = 0; i < PointCount(); ++i) line.SetPoint(i, Point(i));
    Discharge(line);
}
