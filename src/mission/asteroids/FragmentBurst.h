#pragma once

#include "core/Ranges.h"
#include "engine/scene/Component.h"

class SpriteBase;

/// Makes an asteroid take several hits: at each it throws off fragments, shrinks a little and heals.
class FragmentBurst : public engine::Component {
public:
    static void Describe(engine::Description<FragmentBurst>& type);

    bool SpawnFragments();

private:
    void OnCreate() override;
    void DrawDetonations();
    void Crumble();

    float m_minSpeed = 0.01f;
    float m_maxSpeed = 0.1f;
    MinMax m_Detonations{3, 6};  ///< On Hard.
    engine::Handle<SpriteBase> m_SpriteBase;
};
