/*
 * Fits the camera to the plane's bounds when the scene starts, has the screen measurements redone,
 * and then discards the plane.
 */
#include "core/camera/CameraFit.h"

#include <algorithm>

#include "core/AppGlobal.h"
#include "core/camera/CameraHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(CameraFit);

void CameraFit::Describe(Description<CameraFit>& type) {
    type.Needs<Camera>();
    type.Required("m_BoundsPlane", &CameraFit::m_BoundsPlane);
}

void CameraFit::OnStart() {
    Camera& camera = *Owner().Get<Camera>();
    const Vec3 extents = m_BoundsPlane->WorldBounds().extents;
    // Both values are half heights. For extents of 16 by 9, an aspect of 2 gives max(8, 9) = 9,
    // and a narrower 1.6 gives 10 to keep the full width.
    camera.SetOrthographicSize(std::max(extents.x / camera.Aspect(), extents.y));
    if (CameraHelper::mSelf && Owner().Get<CameraHelper>()) {
        CameraHelper::mSelf->Initialize();
        AppGlobal::InitScale();
    }
    // Destruction waits for the end of the frame, which comes after its drawing.
    m_BoundsPlane->SetEnabled(false);
    Destroy(*m_BoundsPlane);
    m_Initialized = true;
}
