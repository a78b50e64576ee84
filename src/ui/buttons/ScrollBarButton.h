#pragma once

#include "engine/scene/Component.h"

/// Marks the knob of a ScrollBar.
class ScrollBarButton : public engine::Component {};
