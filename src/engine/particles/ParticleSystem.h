#pragma once

#include "engine/animation/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// In data, one number or a list of two.
struct FloatRange {
    float min = 0.f, max = 0.f;

    static FloatRange Read(const DataNode& node);
    float Pick(RandomStream& random) const { return min == max ? min : random.Range(min, max); }
};

struct Particle {
    Vec3 position;  ///< In the system's space, as is the velocity.
    Vec3 velocity;
    float size = 1.f;      ///< Before the curve over its life.
    Color color = kWhite;  ///< Likewise.
    float rotation = 0.f;
    float spin = 0.f;
    float age = 0.f;
    float lifetime = 1.f;  ///< It dies when its age reaches this.
    float key = 0.f;       ///< A random number from 0 to 1 that stays with it.
};

/// Whether a call also goes to the particle systems under the object.
enum class WithChildren { No, Yes };

/// Emits, moves and draws particles. They are only for the eye, and take nothing from the game's random numbers.
/// Deactivating the object stops the system and clears it.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Sphere, Circle, Cone, Box };
    enum class Space { World, Local };
    /// Toward the camera; that, and with the texture's +u along the motion; or in the object's XY plane.
    enum class Facing { Camera, Velocity, Object };

    static void Describe(Description<ParticleSystem>& type);

    /// Starts the emission from its beginning, unless it is under way.
    void Play(WithChildren children = WithChildren::Yes);
    /// Ends the emission; the particles live on.
    void Stop(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    /// Clears, plays and runs ahead by `seconds`.
    void Simulate(float seconds, WithChildren children = WithChildren::Yes);
    /// At once, whether the system plays or not, and as far as there is room.
    void Emit(int count);
    void Emit(const Particle& particle);

    bool IsEmitting() const { return m_Emitting; }
    /// From Play until the emission has ended and the last particle is gone.
    bool IsPlaying() const { return m_Emitting || (m_Played && !m_Particles.empty()); }
    bool IsStopped() const { return !IsPlaying(); }
    /// Emitting, or with particles left.
    bool IsAlive(WithChildren children = WithChildren::Yes) const;

    /// The live particles, to read and to change.
    std::span<Particle> Particles() { return m_Particles; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    int MaxParticles() const { return m_MaxParticles; }

    void SetLoop(bool loop) { m_Loop = loop; }
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }
    void SetSpace(Space space) { m_Space = space; }
    float Duration() const { return m_Duration; }
    /// Particles a second.
    float Rate() const { return m_Rate; }
    /// The top of the range of sizes. Setting it keeps the range's proportions.
    float StartSize() const { return m_Size.max; }
    void SetStartSize(float size);
    FloatRange StartSizeRange() const { return m_Size; }
    FloatRange StartLifetime() const { return m_Lifetime; }

    Bounds WorldBounds() const override;
    Ref<Mesh> DrawnMesh() const override { return m_Mesh; }

private:
    struct Burst {
        static void Describe(Description<Burst>& type);
        float time = 0.f;
        FloatRange count;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSimulate() override;
    std::string_view DefaultMaterial() const override { return m_Mesh ? "Materials/Lit" : "Materials/Particle"; }
    bool HasGeometry() const override { return !m_Particles.empty(); }
    void Draw(Batcher& batcher, const View& view) const override;
    Vec3 SortPoint(const Bounds&) const override { return Owner().Position(); }

    /// The most particles that are likely to live at once.
    std::size_t ExpectedCount() const;
    void RunAhead(float seconds);
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void EmitBursts(float from, float until);
    void EmitAlongPath(int count, float seconds);
    Particle NewParticle();
    /// A start in the object's space, with a direction of unit length.
    Ray PickStart();
    float ObjectScale() const;
    Rect SheetCell(const Particle& particle) const;

    float m_Duration = 1.f;
    float m_Delay = 0.f;
    bool m_Loop = false;
    bool m_PlayOnEnable = true;
    bool m_Prewarm = false;
    int m_MaxParticles = 200;
    Space m_Space = Space::World;
    float m_Rate = 0.f;
    FloatRange m_Burst;  ///< At the beginning.
    std::vector<Burst> m_Bursts;

    Shape m_Shape = Shape::Sphere;
    FloatRange m_Radius;
    float m_Angle = 15.f;
    Vec3 m_Box{1.f};
    Vec3 m_Direction = kForward;

    FloatRange m_Lifetime{1.f, 1.f};
    FloatRange m_Speed;
    FloatRange m_Size{1.f, 1.f};
    FloatRange m_Rotation;
    FloatRange m_Spin;
    Gradient m_StartColors{kWhite};
    Vec3 m_Velocity;
    Vec3 m_Acceleration;
    float m_Drag = 0.f;
    Curve m_SizeOverLife{1.f};
    Gradient m_ColorOverLife{kWhite};

    Facing m_Facing = Facing::Camera;
    float m_Aspect = 1.f;
    float m_Stretch = 0.f;
    Vec2 m_Sheet{1.f, 1.f};
    bool m_RandomFrame = false;
    Ref<Mesh> m_Mesh;

    std::vector<Particle> m_Particles;
    RandomStream m_Random;
    bool m_NeedsWarming = false;
    bool m_Emitting = false;
    bool m_Played = false;
    float m_Time = 0.f;  ///< Into the cycle; below 0 during the delay.
    float m_Owed = 0.f;  ///< The fraction of a particle that the rate has left over.
    std::optional<Vec3> m_LastPosition;
};

}  // namespace engine
