#pragma once

#include "effects/lightning/LineBolt.h"

/// A bolt with the settings and the arming of the others, which neither shows nor hurts. What a player sees on a
/// lightning anchor is its MeshLightningBoltSourceAttachment.
class LightningBolt : public LineBolt {
public:
    static void Describe(engine::Description<LightningBolt>& type);

    LightningBolt() { m_Damage = 100; }
};
