/*
 * Registers the component that tags a scrollbar's knob; it has no behaviour here.
 */
#include "ui/buttons/ScrollBarButton.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ScrollBarButton);
