/*
 * Rebuilds the matrix from the object's position and rotation when its own camera is the current
 * one; the scale is fixed at 1, whatever the object's is.
 */
#include "devtools/effects/CameraInverseViewMatrix.h"

#include "engine/render/Shader.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(CameraInverseViewMatrix);

void CameraInverseViewMatrix::Describe(Description<CameraInverseViewMatrix>& type) {
    type.Needs<Camera>();
}

void CameraInverseViewMatrix::OnBeforeRender() {
    if (Camera::Current() == TargetCamera())
        Shader::mCameraToWorld = Compose(Owner().Position(), Owner().Rotation(), Vec3(1.f));
}
