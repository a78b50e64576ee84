#pragma once

#include "engine/scene/Component.h"

/// Marks its object with a small red ball, in the development editor only.
class RedGizmoSphere : public engine::Component {
    void OnStart() override;
};
