#pragma once

#include "core/records/StarRow.h"
#include "engine/scene/Component.h"

/// Names the rows on which a mission is judged. It does nothing.
class MissionMapStarRow : public engine::Component {
public:
    using RowType = StarRow;
};
