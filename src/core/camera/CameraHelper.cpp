/*
 * Converts the screen's corners to world positions and keeps them, with the margins taken off, in
 * static members that the bounds tests read. Initialize also refreshes the camera list used by the
 * tag lookups. It must run again after the camera's size changes, as CameraFit does, or both
 * corners and bounds stay those of the old view.
 */
#include "core/camera/CameraHelper.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(CameraHelper);

void CameraHelper::Describe(Description<CameraHelper>& type) {
    type.Needs<Camera>();
    type.Field("m_Clipping", &CameraHelper::m_Clipping);
}

void CameraHelper::OnCreate() {
    mSelf = this;
    Initialize();
}

void CameraHelper::OnStart() {
    Initialize();
}

void CameraHelper::Initialize() {
    GetScreenBoundsForCamera(*Owner().Get<Camera>(), m_Clipping, mCorners3D, mScreenBounds3D);
    mAllCameras = FindAll<Camera>();
}

void CameraHelper::GetScreenBoundsForCamera(const Camera& camera, Vec2 clipping, Corners& corners,
                                            SharedCode::Rectangle3D& screenBounds) {
    const Vec2 size = Screen::Size();
    corners[Corner::TopLeft] = camera.ScreenToWorldPoint({0.f, size.y, 0.f});
    corners[Corner::BottomLeft] = camera.ScreenToWorldPoint({0.f, 0.f, 0.f});
    corners[Corner::TopRight] = camera.ScreenToWorldPoint({size.x, size.y, 0.f});
    corners[Corner::BottomRight] = camera.ScreenToWorldPoint({size.x, 0.f, 0.f});
    const Vec3 topLeft = corners[Corner::TopLeft], bottomRight = corners[Corner::BottomRight];
    // With margins of 1 and 0.5, corners at (-10, 6) and (10, -6) give left -9, top 5.5, right 9
    // and bottom -5.5.
    screenBounds = {topLeft.x + clipping.x, topLeft.y - clipping.y, bottomRight.x - clipping.x,
                    bottomRight.y + clipping.y};
}

Camera* CameraHelper::GetCameraForTag(std::string_view tagName) {
    // A handle in the list may have become null since it was filled, hence the check.
    for (Camera* camera : mAllCameras)
        if (camera && camera->Owner().Tag() == tagName) return camera;
    return nullptr;
}

Camera* CameraHelper::FindCameraOrFirst(std::string_view tagName) {
    Camera* first = nullptr;
    for (Camera* camera : FindAll<Camera>()) {
        // A tagged camera wins even when disabled; only the fallback has to be enabled.
        if (!tagName.empty() && camera->Owner().Tag() == tagName) return camera;
        if (!first && camera->IsEnabled()) first = camera;
    }
    return first;
}

Camera* CameraHelper::MainCamera() {
    Camera* running = Camera::Main();
    return running ? running : GetCameraForTag("MainCamera");
}

void CameraHelper::ToggleCameraForTag(std::string_view tagName, bool enable) {
    if (Camera* camera = GetCameraForTag(tagName)) camera->SetEnabled(enable);
}
