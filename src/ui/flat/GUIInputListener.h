#pragma once

#include "engine/scene/Component.h"

/// Tells the flat element under the mouse when the left button goes down or up.
class GUIInputListener : public engine::Component {
    void OnFrame() override;
};
