#pragma once

#include "engine/scene/Component.h"
#include "player/ShipType.h"

/// The skills tab of the inventory hub.
class SkillTreeOverlay : public engine::Component {
public:
    /// The ship whose skills are shown, which need not be the one flown.
    static inline ShipType mSelectedShipType = ShipType::Assault;
};
