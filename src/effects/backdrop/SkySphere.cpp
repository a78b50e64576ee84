#include "effects/backdrop/SkySphere.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(SkySphere);

void SkySphere::Describe(Description<SkySphere>& type) {
    type.Required("m_Sheet", &SkySphere::m_Sheet);
    type.Field("m_DegreesPerHeight", &SkySphere::m_DegreesPerHeight);
}

void SkySphere::OnCreate() {
    m_LastRotation = Owner().Rotation();
}

void SkySphere::SetColors(Color start, Color end) {
    m_Sheet->OwnMaterial()->SetColor("_StartColor", start);
    m_Sheet->OwnMaterial()->SetColor("_EndColor", end);
}

void SkySphere::SetTexture(Ref<Texture> texture) {
    m_Sheet->OwnMaterial()->SetTexture(Material::kMainTexture, std::move(texture));
}

void SkySphere::OnBeforeRender() {
    const Vec3 wasAhead = Owner().Rotation() * (Inverse(m_LastRotation) * kForward);
    m_LastRotation = Owner().Rotation();
    const Vec2 turned(std::atan2(wasAhead.x, wasAhead.z), std::asin(Clamp(wasAhead.y, -1.f, 1.f)));
    m_Offset -= turned * (kRadToDeg / m_DegreesPerHeight);
    m_Sheet->OwnMaterial()->SetVector("_Slide", Vec4(m_Offset, 0.f, 0.f));
}
