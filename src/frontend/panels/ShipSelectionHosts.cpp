/*
 * Registers both ship viewer hosts as components with the engine.
 */
#include "frontend/panels/ShipSelectionHosts.h"

#include "engine/scene/Description.h"

ENGINE_COMPONENT(ShipSelectionMissionControl);
ENGINE_COMPONENT(ShipSelectionDialog);
