#pragma once

#include "engine/scene/Component.h"

/// Figures for an enemy of the bonus game, which has none.
class IsoMiniGame_EnemyObject : public engine::Component {
public:
    static void Describe(engine::Description<IsoMiniGame_EnemyObject>& type);

    int m_Damage = 0;
    int m_Health = 0;
};
