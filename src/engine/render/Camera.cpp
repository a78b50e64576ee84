/*
 * Keeps the shared list of running cameras in drawing order and converts points between world,
 * viewport and screen space. HalfView is the common base: it gives the half extents of the view at
 * a distance, and the conversions scale by them. Screen points go through viewport points in both
 * directions, so the projection rules stand in one place.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Screen.h"
#include "engine/render/backend/View.h"
#include "engine/scene/Description.h"

namespace engine {

ENGINE_COMPONENT(Camera);

void Camera::Describe(Description<Camera>& type) {
    type.Field("orthographic", &Camera::m_Orthographic);
    type.Field("size", &Camera::m_Size);
    type.Field("fieldOfView", &Camera::m_FieldOfView);
    type.Field("near", &Camera::m_Near);
    type.Field("far", &Camera::m_Far);
    type.Field("depth", &Camera::m_Depth);
    type.Field("mask", &Camera::m_Mask);
    type.Field("clear", &Camera::m_Clear);
    type.Field("background", &Camera::m_Background);
}

Camera* Camera::Main() {
    for (Camera* camera : mRunning)
        if (camera->Owner().Tag() == "MainCamera") return camera;
    return nullptr;
}

void Camera::OnEnable() {
    mRunning.push_back(this);
    SortRunning();
}

// The serial breaks ties, since the sort is not stable and cameras of equal depth could otherwise
// swap places.
void Camera::SortRunning() {
    std::ranges::sort(mRunning, {}, [](const Camera* camera) { return std::pair(camera->m_Depth, camera->Serial()); });
}

void Camera::SetDepth(float depth) {
    m_Depth = depth;
    SortRunning();
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Rect Camera::PixelRect() const {
    return {0.f, 0.f, Screen::Size().x, Screen::Size().y};
}

// An orthographic view ignores the distance. In perspective, 60 degrees at distance 10 gives 10 *
// tan(30°), a half height of about 5.77.
Vec2 Camera::HalfView(float distance) const {
    const float halfHeight = m_Orthographic ? m_Size : distance * std::tan(m_FieldOfView * kDegToRad / 2.f);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Inverse(Owner().Rotation()) * (world - Owner().Position());
    const Vec2 half = HalfView(local.z);
    // At distance 0 a perspective view has no extent, so x and y become 0 rather than a division
    // by zero.
    return Vec3(half.y == 0.f ? Vec2() : Vec2(local) / half * 0.5f + 0.5f, local.z);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.f - 1.f) * HalfView(viewport.z), viewport.z);
    return Owner().Position() + Owner().Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1.f);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(Screen::Size(), 1.f));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Orthographic rays all run parallel to the forward axis; perspective ones pass through the
    // point's place on the plane at distance 1.
    const Vec3 local = m_Orthographic ? kForward : Vec3((screen / Screen::Size() * 2.f - 1.f) * HalfView(1.f), 1.f);
    return {ScreenToWorldPoint(Vec3(screen, m_Near)), Owner().Rotation() * Normalized(local)};
}

bool Camera::Sees(const Bounds& bounds) const {
    return View{ViewProjection()}.Sees(bounds);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfView(m_Near);
    const Mat4 projection = m_Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far)
                                           : glm::perspectiveLH_NO(m_FieldOfView * kDegToRad, Aspect(), m_Near, m_Far);
    // Composed with a scale of 1, so scaling the camera's object does not change what it shows.
    return projection * Inverse(Compose(Owner().Position(), Owner().Rotation(), Vec3(1.f)));
}

}  // namespace engine
