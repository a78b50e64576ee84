#pragma once

#include "engine/scene/Component.h"

/// Keeps a flat picture on the map upright, and facing the camera.
class MapBillboard : public engine::Component {
    void OnLateFrame() override;
};
