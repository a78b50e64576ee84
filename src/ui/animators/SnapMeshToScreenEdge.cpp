/*
 * Waits until a camera is there and ready, works out the visible rectangle in world units, and
 * places the object against the listed edges. Outside the development editor this happens once,
 * after which OnFrame returns at once.
 */
#include "ui/animators/SnapMeshToScreenEdge.h"

#include "core/camera/CameraFit.h"
#include "core/camera/CameraHelper.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(SnapMeshToScreenEdge);

void SnapMeshToScreenEdge::Describe(Description<SnapMeshToScreenEdge>& type) {
    type.Field("m_ViewingCamera", &SnapMeshToScreenEdge::m_ViewingCamera);
    type.Field("m_MeshRenderer", &SnapMeshToScreenEdge::m_MeshRenderer);
    type.Field("m_ScreenEdges", &SnapMeshToScreenEdge::m_ScreenEdges);
    type.Field("m_EdgeDistances", &SnapMeshToScreenEdge::m_EdgeDistances);
}

void SnapMeshToScreenEdge::OnCreate() {
    if (!m_MeshRenderer) m_MeshRenderer = Owner().Get<Renderer>();
}

void SnapMeshToScreenEdge::OnFrame() {
    if (m_PositionSet) return;
    const Camera* camera = m_ViewingCamera ? m_ViewingCamera.Get() : Camera::Main();
    if (!camera) return;
    // The bounds are of use only after the fit; a camera without a CameraFit counts as ready.
    if (const CameraFit* fit = camera->Owner().Get<CameraFit>(); fit && !fit->m_Initialized) return;

    CameraHelper::Corners corners;
    SharedCode::Rectangle3D screen;
    CameraHelper::GetScreenBoundsForCamera(*camera, {}, corners, screen);
    const Vec3 half = m_MeshRenderer ? m_MeshRenderer->WorldBounds().extents : Vec3();
    Vec3 position = Owner().Position();
    // Axes without an edge keep their position, and of two edges on the same axis the later one
    // wins.
    for (std::size_t i = 0; i < m_ScreenEdges.size(); ++i) {
        const float distance = i < m_EdgeDistances.size() ? m_EdgeDistances[i] : 0.f;
        switch (m_ScreenEdges[i]) {
            // With the screen's left at -10, a distance of 1 and a half width of 2, x is -7 and
            // the mesh begins at -9.
            case ScreenEdge::Left: position.x = screen.m_Left + distance + half.x; break;
            case ScreenEdge::Right: position.x = screen.m_Right - distance - half.x; break;
            case ScreenEdge::Top: position.y = screen.m_Top - distance - half.y; break;
            case ScreenEdge::Bottom: position.y = screen.m_Bottom + distance + half.y; break;
        }
    }
    Owner().SetPosition(position);
    // Stays false in the development editor, so the object is placed anew each frame.
    m_PositionSet = !Settings::IsDevelopmentEditor();
}
