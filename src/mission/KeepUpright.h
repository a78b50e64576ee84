#pragma once

#include "engine/scene/Component.h"

/// Keeps its object square to the screen however its parent tumbles, such as the sign on a pickup.
class KeepUpright : public engine::Component {
private:
    void OnLateFrame() override { Owner().SetRotation({}); }
};
