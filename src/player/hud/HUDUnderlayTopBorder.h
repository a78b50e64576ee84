#pragma once

#include "engine/scene/Component.h"

/// Moves its object to the top edge of the screen, once, and then has the health row laid out.
class HUDUnderlayTopBorder : public engine::Component {
    void OnFrame() override;

    bool m_PositionSet = false;
};
