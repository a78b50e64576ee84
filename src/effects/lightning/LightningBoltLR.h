#pragma once

#include "effects/lightning/LineBolt.h"

/// A line bolt that is drawn by the LineRenderer on its object.
class LightningBoltLR : public LineBolt {
public:
    static void Describe(engine::Description<LightningBoltLR>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
};
