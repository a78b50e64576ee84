#pragma once

#include "effects/lightning/LineBolt.h"

/// A line bolt that is drawn by the CustomLineRenderer on its object. That takes the world points for local ones, so
/// the object belongs at the origin.
class LightningBoltCLR : public LineBolt {
public:
    static void Describe(engine::Description<LightningBoltCLR>& type);

private:
    void OnStart() override;
    void OnFrame() override;
};
