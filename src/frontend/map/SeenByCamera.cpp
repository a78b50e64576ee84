/*
 * Finds the camera for a tag on demand and keeps it until the tag changes.
 */
#include "frontend/map/SeenByCamera.h"

#include "core/camera/CameraHelper.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"

using namespace engine;

void SeenByCamera::Describe(Description<SeenByCamera>& type) {
    type.Field("m_CameraTag", &SeenByCamera::m_CameraTag);
    type.Method("SetCameraForTag", &SeenByCamera::SetCameraForTag);
}

void SeenByCamera::SetCameraForTag(const std::string& camerTag) {
    m_CameraTag = camerTag;
    m_Camera = nullptr;
}

Camera* SeenByCamera::ViewingCamera() const {
    // A fallback camera without the wanted tag fails this test, so the search is repeated on each
    // call until the tagged one turns up.
    if (!m_Camera || (!m_CameraTag.empty() && m_Camera->Owner().Tag() != m_CameraTag))
        m_Camera = CameraHelper::FindCameraOrFirst(m_CameraTag);
    return m_Camera;
}
