/*
 * Turns the object's rotation into a sliding offset for a flat sheet of clouds. Before each render
 * it measures how far the object has turned since the last one and moves "_Slide" by that much, so
 * the offset builds up from small steps. TakeVeil can swap the sheet's material once for one that
 * also draws a second set of clouds, whose clock OnLateFrame then advances.
 */
#include "effects/backdrop/SkySphere.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(SkySphere);

namespace {

/// The parameters of Shaders/SkyClouds, with their names for the sphere in Shaders/SkyVeiled and for the veil.
struct CloudParameter {
    std::string_view name;
    std::string_view veilName;
};

// "_Slide" has no veil name, so the veil never receives one and stays put while the sphere's own
// clouds slide.
constexpr CloudParameter kCloudParameters[] = {
    {Material::kMainTexture, "_Veil"}, {"_StartColor", "_VeilStartColor"},
    {"_EndColor", "_VeilEndColor"},    {"_Gradient", "_VeilGradient"},
    {"_Layout", "_VeilLayout"},        {"_Band", "_VeilBand"},
    {"_offsetSpeedX", "_VeilSpeedX"},  {"_Slide", {}},
};

// Copies the value as a vector and, where there is one, as a texture too, so the table need not
// say which kind a parameter is.
void Copy(const Material& from, std::string_view name, Material& to, std::string_view as) {
    to.SetVector(as, from.GetVector(name));
    if (Ref<Texture> texture = from.GetTexture(name)) to.SetTexture(as, std::move(texture));
}

}  // namespace

void SkySphere::Describe(Description<SkySphere>& type) {
    type.Required("m_Sheet", &SkySphere::m_Sheet);
    type.Field("m_DegreesPerHeight", &SkySphere::m_DegreesPerHeight);
}

void SkySphere::OnCreate() {
    mSelf = this;
    // Only turns made after creation slide the sky.
    m_LastRotation = Owner().Rotation();
}

void SkySphere::SetColors(Color start, Color end) {
    m_Sheet->OwnMaterial()->SetColor("_StartColor", start);
    m_Sheet->OwnMaterial()->SetColor("_EndColor", end);
}

void SkySphere::SetTexture(Ref<Texture> texture) {
    m_Sheet->OwnMaterial()->SetTexture(Material::kMainTexture, std::move(texture));
}

bool SkySphere::TakeVeil(const Material& veil, Vec2 clockRate) {
    if (m_Veiled || !m_Sheet->Owner().IsActive()) return false;
    // Cloned so that the changes below stay out of the loaded material, which others may share.
    const Ref<Material> veiled = Resources::Load<Material>("Backdrop/Parts/VeiledClouds")->Clone();
    const Material& own = *m_Sheet->OwnMaterial();
    for (const auto& [name, veilName] : kCloudParameters) {
        Copy(own, name, *veiled, name);
        if (!veilName.empty()) Copy(veil, name, *veiled, veilName);
    }
    // The colour is not in the table, so it is carried over separately, before the sheet lets go
    // of its old material.
    veiled->SetColor(own.GetColor());
    m_Sheet->SetSharedMaterial(veiled);
    m_Veiled = true;
    m_VeilClock = veil.TextureOffset();
    m_VeilClockRate = clockRate;
    return true;
}

void SkySphere::OnLateFrame() {
    if (!m_Veiled) return;
    m_VeilClock += m_VeilClockRate * Time::Delta();
    m_Sheet->OwnMaterial()->SetTextureOffset("_Veil", m_VeilClock);
}

void SkySphere::OnBeforeRender() {
    // Where the direction that was straight ahead at the last render points now. If it has moved
    // 10 degrees towards +x, then at 40 degrees per height the x offset falls by 0.25.
    const Vec3 wasAhead = Owner().Rotation() * (Inverse(m_LastRotation) * kForward);
    m_LastRotation = Owner().Rotation();
    // Rounding can push y slightly past 1, where asin would give NaN.
    const Vec2 turned(std::atan2(wasAhead.x, wasAhead.z), std::asin(Clamp(wasAhead.y, -1.f, 1.f)));
    m_Offset -= turned * (kRadToDeg / m_DegreesPerHeight);
    m_Sheet->OwnMaterial()->SetVector("_Slide", Vec4(m_Offset, 0.f, 0.f));
}
