/*
 * Registers the component, whose whole work is its late-frame rotation reset.
 */
#include "mission/KeepUpright.h"

#include "engine/scene/Description.h"

ENGINE_COMPONENT(KeepUpright);
