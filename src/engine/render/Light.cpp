/*
 * Answers which light a camera is lit by, from one list shared by the whole program that lights
 * enter when enabled and leave when disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Camera.h"
#include "engine/scene/Description.h"

namespace engine {

ENGINE_COMPONENT(Light);

void Light::Describe(Description<Light>& type) {
    type.Field("color", &Light::m_Color);
    type.Field("intensity", &Light::m_Intensity);
    type.Field("ambient", &Light::m_Ambient);
    type.Field("rim", &Light::m_Rim);
    type.Field("mask", &Light::m_Mask);
}

Lighting Light::For(const Camera& camera) {
    const Light* first = nullptr;
    // The lowest serial wins, so re-enabling a light, which moves it to the end of the list, does
    // not change the choice.
    for (const Light* light : mRunning)
        if ((light->m_Mask.bits & camera.Mask().bits) != 0 && (!first || light->Serial() < first->Serial()))
            first = light;
    if (first) return {first->Owner().Forward(), first->m_Color * first->m_Intensity, first->m_Ambient, first->m_Rim};
    // Only the direction is given; the colours keep the defaults of Lighting.
    return {camera.Owner().Rotation() * Lighting().direction};
}

}  // namespace engine
