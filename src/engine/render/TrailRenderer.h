#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon along the way that its object has lately come. Disabling it forgets the way.
class TrailRenderer : public Renderer {
public:
    static void Describe(Description<TrailRenderer>& type);

    /// The seconds that a piece of the trail lasts; 0 leaves none.
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds);
    void Clear() { m_Marks.clear(); }

    Bounds WorldBounds() const override;

private:
    struct Mark {
        Vec3 position;
        float age = 0.f;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnSimulate() override;
    std::string_view DefaultMaterial() const override { return "Materials/Ribbon"; }
    bool HasGeometry() const override { return m_Marks.size() > 1; }
    void Draw(Batcher& batcher, const View& view) const override;

    void DropExpired();

    float m_Duration = 0.3f;
    float m_MinDistance = 0.1f;
    Curve m_Width{0.1f};  ///< From head to tail, in world units.
    Gradient m_Colors{kWhite, kWhite.WithAlpha(0.f)};
    Vec3 m_Drift;               ///< World units a second by which the trail is left behind.
    std::vector<Mark> m_Marks;  ///< Oldest first; the last follows the object.
};

}  // namespace engine
