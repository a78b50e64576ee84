#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Camera;

/// What lit materials see. The defaults light a scene that has no Light.
struct Lighting {
    Vec3 direction{0.36f, -0.64f, 0.68f};  ///< In which the key light travels.
    Color key{1.f, 0.96f, 0.88f};
    Color ambient{0.25f, 0.28f, 0.36f};
    Color rim{0.3f, 0.55f, 0.9f};
};

/// The key light, which shines along its object's forward axis. A camera uses the first light that shares a layer with
/// it; without one it gets a light over its own left shoulder.
class Light : public Component {
public:
    static void Describe(Description<Light>& type);
    static Lighting For(const Camera& camera);

    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

private:
    void OnEnable() override { mRunning.push_back(this); }
    void OnDisable() override { std::erase(mRunning, this); }

    static inline std::vector<Light*> mRunning;

    Color m_Color = Lighting().key;
    float m_Intensity = 1.f;
    Color m_Ambient = Lighting().ambient;
    Color m_Rim = Lighting().rim;
    LayerMask m_Mask = LayerMask::All();
};

}  // namespace engine
