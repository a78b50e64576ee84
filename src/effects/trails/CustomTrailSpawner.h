#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// Draws one of the scene's pooled trails behind its object.
class CustomTrailSpawner : public engine::Component {
public:
    static void Describe(engine::Description<CustomTrailSpawner>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    float m_Width = 0.075f;  ///< From the middle to each edge.
    engine::Color m_Color = engine::kWhite;
    engine::Color m_ColorEnd = engine::kWhite;
    int m_TrailManagerIndex = -1;
};
