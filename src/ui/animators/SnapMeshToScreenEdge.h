#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

/// Moves its object, once its camera has been fitted, so that its mesh keeps a distance from edges of the screen.
class SnapMeshToScreenEdge : public engine::Component {
public:
    enum class ScreenEdge { Left, Right, Top, Bottom };

    static void Describe(engine::Description<SnapMeshToScreenEdge>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Handle<engine::Camera> m_ViewingCamera;   ///< The main camera when not set.
    engine::Handle<engine::Renderer> m_MeshRenderer;  ///< The own one when not set; without any, the object is a point.
    std::vector<ScreenEdge> m_ScreenEdges;
    std::vector<float> m_EdgeDistances;  ///< World units, one for each edge; 0 where missing.

    bool m_PositionSet = false;
};
