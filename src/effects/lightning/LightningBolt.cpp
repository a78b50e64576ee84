/*
 * Registers the bolt as a component with the settings of LineBolt alone.
 */
#include "effects/lightning/LightningBolt.h"

#include "engine/scene/Description.h"

ENGINE_COMPONENT(LightningBolt);

void LightningBolt::Describe(engine::Description<LightningBolt>& type) {
    type.Base<LineBolt>();
}
