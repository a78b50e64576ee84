/*
 * Registers the component with the engine; its behaviour is in the header.
 */
#include "frontend/hub/settings/ContentMenu.h"

#include "engine/scene/Description.h"

ENGINE_COMPONENT(ContentMenu);
