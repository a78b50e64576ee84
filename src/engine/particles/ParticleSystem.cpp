/*
 * Keeps a list of particles, ages and moves them, adds new ones and draws them as quads or meshes.
 * Play(), Stop() and Clear() change flags, clocks and the list; the work happens in Advance(),
 * which OnSimulate() calls once a tick and RunAhead() calls repeatedly to warm up. Each step moves
 * the live particles first and then emits, by bursts and by rate. Positions are stored in world or
 * object space according to m_Space, so NewParticle() applies the object's transform at birth for
 * the first, and WorldBounds() and Draw() apply it afterwards for the second.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/backend/Batcher.h"
#include "engine/render/backend/View.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

/// An emitter that gets further than this in a frame was put there, and leaves no particles on the way.
constexpr float kLongestStride = 2.f;

/// The systems on the objects under `object`, without making a list of them.
template <class Visit>
void ForEachUnder(const Object& object, Visit visit) {
    // Reaches every depth but not `object` itself. Visitors therefore pass WithChildren::No; with
    // Yes the deeper systems would be reached more than once.
    for (const Object* child : object.Children()) {
        if (ParticleSystem* system = child->Get<ParticleSystem>()) visit(*system);
        ForEachUnder(*child, visit);
    }
}

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

FloatRange FloatRange::Read(const DataNode& node) {
    const Vec2 ends = node.AsVec2();
    // Ends in falling order are swapped, so 5 and 2 become the range 2 to 5.
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleSystem::Burst::Describe(Description<Burst>& type) {
    type.Field("time", &Burst::time);
    type.Required("count", &Burst::count);
}

void ParticleSystem::Describe(Description<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("duration", &ParticleSystem::m_Duration);
    type.Field("delay", &ParticleSystem::m_Delay);
    type.Field("loop", &ParticleSystem::m_Loop);
    type.Field("playOnEnable", &ParticleSystem::m_PlayOnEnable);
    type.Field("prewarm", &ParticleSystem::m_Prewarm);
    type.Field("maxParticles", &ParticleSystem::m_MaxParticles);
    type.Field("space", &ParticleSystem::m_Space);
    type.Field("rate", &ParticleSystem::m_Rate);
    type.Field("burst", &ParticleSystem::m_Burst);
    type.Field("bursts", &ParticleSystem::m_Bursts);

    type.Field("shape", &ParticleSystem::m_Shape);
    type.Field("radius", &ParticleSystem::m_Radius);
    type.Field("angle", &ParticleSystem::m_Angle);
    type.Field("box", &ParticleSystem::m_Box);
    type.Field("direction", &ParticleSystem::m_Direction);

    type.Field("lifetime", &ParticleSystem::m_Lifetime);
    type.Field("speed", &ParticleSystem::m_Speed);
    type.Field("size", &ParticleSystem::m_Size);
    type.Field("rotation", &ParticleSystem::m_Rotation);
    type.Field("spin", &ParticleSystem::m_Spin);
    type.Field("startColors", &ParticleSystem::m_StartColors);
    type.Field("velocity", &ParticleSystem::m_Velocity);
    type.Field("acceleration", &ParticleSystem::m_Acceleration);
    type.Field("drag", &ParticleSystem::m_Drag);
    type.Field("sizeOverLife", &ParticleSystem::m_SizeOverLife);
    type.Field("colorOverLife", &ParticleSystem::m_ColorOverLife);

    type.Field("facing", &ParticleSystem::m_Facing);
    type.Field("aspect", &ParticleSystem::m_Aspect);
    type.Field("stretch", &ParticleSystem::m_Stretch);
    type.Field("sheet", &ParticleSystem::m_Sheet);
    type.Field("randomFrame", &ParticleSystem::m_RandomFrame);
    type.Field("mesh", &ParticleSystem::m_Mesh);
}

void ParticleSystem::OnCreate() {
    // The seed is the first number of a stream seeded with the serial, so consecutive serials need
    // not give consecutive seeds.
    m_Random = RandomStream(RandomStream(Serial()).Next());
    m_Particles.reserve(ExpectedCount());
}

std::size_t ParticleSystem::ExpectedCount() const {
    float bursts = m_Burst.max;
    for (const Burst& burst : m_Bursts) bursts += burst.count.max;
    // Bursts of several cycles can be alive together: a loop of 1 second with lives of up to 2.5
    // seconds counts them ceil(2.5) + 1 = 4 times.
    if (m_Loop && m_Duration > 0.f) bursts *= std::ceil(m_Lifetime.max / m_Duration) + 1.f;
    const int expected = CeilToInt(bursts + m_Rate * (m_Lifetime.max + 6.f * Time::kTick));
    // One that emits nothing by itself is there to be told to.
    return std::max(0, expected > 0 ? std::min(expected + 1, m_MaxParticles) : m_MaxParticles);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (m_PlayOnEnable) Play(WithChildren::No);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Stop() has to come first: Clear() copies m_Emitting into m_Played, and in the other order
    // the system would still count as played when particles are emitted by hand later.
    Stop(WithChildren::No);
    Clear(WithChildren::No);
}

void ParticleSystem::Play(WithChildren children) {
    // Comes before the early return, so the systems below start even if this one is already
    // emitting.
    if (children == WithChildren::Yes) ForEachUnder(Owner(), [](ParticleSystem& s) { s.Play(WithChildren::No); });
    if (m_Emitting) return;
    m_Emitting = m_Played = true;
    m_NeedsWarming = m_Prewarm;
    // Emission begins when the clock reaches 0, so the delay is simply a negative start.
    m_Time = -m_Delay;
    m_Owed = 0.f;
    // Forgets where the last run ended, or the first particles would be strewn along the way from
    // there.
    m_LastPosition.reset();
}

void ParticleSystem::Stop(WithChildren children) {
    if (children == WithChildren::Yes) ForEachUnder(Owner(), [](ParticleSystem& s) { s.Stop(WithChildren::No); });
    m_Emitting = m_NeedsWarming = false;
}

void ParticleSystem::Clear(WithChildren children) {
    if (children == WithChildren::Yes) ForEachUnder(Owner(), [](ParticleSystem& s) { s.Clear(WithChildren::No); });
    m_Particles.clear();
    m_Played = m_Emitting;
}

void ParticleSystem::Simulate(float seconds, WithChildren children) {
    if (children == WithChildren::Yes)
        ForEachUnder(Owner(), [seconds](ParticleSystem& s) { s.Simulate(seconds, WithChildren::No); });
    // Play() returns early while the system emits, so it must be stopped before it can start over.
    Stop(WithChildren::No);
    Clear(WithChildren::No);
    Play(WithChildren::No);
    // The warm-up would otherwise run at the next tick, on top of the time simulated here.
    m_NeedsWarming = false;
    RunAhead(seconds);
}

bool ParticleSystem::IsAlive(WithChildren children) const {
    bool alive = m_Emitting || !m_Particles.empty();
    if (!alive && children == WithChildren::Yes)
        ForEachUnder(Owner(), [&alive](const ParticleSystem& s) { alive = alive || s.IsAlive(WithChildren::No); });
    return alive;
}

void ParticleSystem::SetStartSize(float size) {
    // With a range of 1 to 2, a size of 4 gives 2 to 4. A top of 0 has no proportion to keep, so
    // both ends become `size`.
    m_Size = {m_Size.max != 0.f ? size * m_Size.min / m_Size.max : size, size};
}

void ParticleSystem::Emit(int count) {
    // The room is measured once, before the list grows. A negative count or a full list adds
    // nothing.
    for (int room = m_MaxParticles - ParticleCount(), i = 0; i < std::min(count, room); ++i)
        m_Particles.push_back(NewParticle());
}

void ParticleSystem::Emit(const Particle& particle) {
    // Stored as it is, so the caller gives position and velocity in the system's own space. A full
    // list drops it.
    if (ParticleCount() < m_MaxParticles) m_Particles.push_back(particle);
}

void ParticleSystem::OnSimulate() {
    if (!m_Emitting && m_Particles.empty()) return;
    // Not in Play: the object is often put in its place only after that.
    if (std::exchange(m_NeedsWarming, false)) RunAhead(m_Lifetime.max);
    Advance(Time::Delta());
}

void ParticleSystem::RunAhead(float seconds) {
    constexpr float kMostSteps = 120.f;
    // Long spans get longer steps instead of more of them: 240 ticks become 120 steps of two ticks
    // each. For 0 seconds there is no step, and the division in the loop is not reached.
    const int steps = CeilToInt(std::min(seconds / Time::kTick, kMostSteps));
    for (int step = 0; step < steps; ++step) Advance(seconds / static_cast<float>(steps));
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes before emitting because EmitAlongPath() already gives new particles their share
    // of this step; the other order would move them twice.
    MoveParticles(seconds);
    if (m_Emitting) RunEmission(seconds);
    if (!m_Emitting && m_Particles.empty()) m_Played = false;
}

void ParticleSystem::MoveParticles(float seconds) {
    // Exponential decay makes the drag independent of the step length: two half steps multiply to
    // the same factor as a whole one.
    const float keptSpeed = std::exp(-m_Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + m_Acceleration * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    const float from = m_Time;
    m_Time += seconds;
    EmitBursts(from, m_Time);

    // Counts only the time after the delay and, without a loop, before the end. At 10 a second and
    // a duration of 1, a step from 0.9 to 1.1 owes one particle, not two.
    m_Owed += m_Rate * std::max(0.f, (m_Loop ? m_Time : std::min(m_Time, m_Duration)) - std::max(from, 0.f));
    // The fraction is carried over: 1.5 owed emits one and keeps 0.5 for the next step.
    const int due = FloorToInt(m_Owed);
    m_Owed -= static_cast<float>(due);
    // Called even when nothing is due, because it also records the emitter's position for the next
    // step.
    EmitAlongPath(due, seconds);

    if (m_Time < m_Duration) return;
    m_Emitting = m_Loop;
    m_Time = m_Duration > 0.f ? Repeat(m_Time, m_Duration) : 0.f;
    // Fires the bursts in the part of the step that wrapped into the new cycle: with a duration of
    // 1, a clock of 1.1 wraps to 0.1 and covers 0 to 0.1.
    if (m_Loop) EmitBursts(0.f, m_Time);
}

void ParticleSystem::EmitBursts(float from, float until) {
    const auto emitIfDue = [&](const Burst& burst) {
        // The window includes its start but not its end, so a burst on the border of two steps
        // fires in just one of them.
        if (burst.time >= from && burst.time < until) Emit(RoundToInt(burst.count.Pick(m_Random)));
    };
    emitIfDue({0.f, m_Burst});
    for (const Burst& burst : m_Bursts) emitIfDue(burst);
}

// Spreads a frame's particles over the frame and over the emitter's way, so that a stream shows no clumps.
void ParticleSystem::EmitAlongPath(int count, float seconds) {
    const Vec3 position = Owner().Position();
    Vec3 back = m_LastPosition.value_or(position) - position;
    // Local particles move with the object and need no spreading along its way.
    if (m_Space == Space::Local || Length(back) > kLongestStride) back = Vec3();
    m_LastPosition = position;
    // Runs from the oldest to the newest. Of 4 particles, the ages are 0.75, 0.5, 0.25 and 0 of
    // the step; with room for 2, the newest two remain. A count of 0 skips the loop and its
    // division.
    for (int i = std::min(count, m_MaxParticles - ParticleCount()) - 1; i >= 0; --i) {
        const float earlier = static_cast<float>(i) / static_cast<float>(count);
        Particle particle = NewParticle();
        particle.age = earlier * seconds;
        particle.position += back * earlier + particle.velocity * particle.age;
        m_Particles.push_back(particle);
    }
}

Ray ParticleSystem::PickStart() {
    const float radius = m_Radius.Pick(m_Random);
    const float bearing = m_Random.Range(0.f, 2.f * kPi);
    const Vec3 outward(std::cos(bearing), std::sin(bearing), 0.f);
    switch (m_Shape) {
        case Shape::Sphere: {
            const Vec3 direction = m_Random.OnUnitSphere();
            return {direction * radius, direction};
        }
        case Shape::Circle: return {outward * radius, outward};
        case Shape::Cone: {
            const Quat aim = FromToRotation(kForward, m_Direction);
            // The root spreads directions evenly over the cone instead of crowding its axis: a
            // quarter of them fall within half of m_Angle, which is measured from the axis.
            const float tilt = m_Angle * kDegToRad * std::sqrt(m_Random.Value());
            return {aim * (outward * radius), aim * (outward * std::sin(tilt) + kForward * std::cos(tilt))};
        }
        case Shape::Box: break;
    }
    const Vec3 share{m_Random.Value(), m_Random.Value(), m_Random.Value()};
    return {(share - 0.5f) * m_Box, Normalized(m_Direction)};
}

float ParticleSystem::ObjectScale() const {
    const Mat4& m = Owner().LocalToWorld();
    // A particle has one size for all axes, so the largest scale counts: (1, 2, 3) gives 3.
    return std::max({Length(Vec3(m[0])), Length(Vec3(m[1])), Length(Vec3(m[2]))});
}

Particle ParticleSystem::NewParticle() {
    const Ray start = PickStart();
    Particle particle{start.origin, start.direction * m_Speed.Pick(m_Random)};
    particle.size = m_Size.Pick(m_Random);
    particle.color = m_StartColors.Evaluate(m_Random.Value());
    particle.rotation = m_Rotation.Pick(m_Random);
    particle.spin = m_Spin.Pick(m_Random);
    particle.lifetime = m_Lifetime.Pick(m_Random);
    particle.key = m_Random.Value();
    if (m_Space == Space::World) {
        particle.position = Owner().TransformPoint(particle.position);
        // A w of 0 leaves out the object's translation but keeps its rotation and scale.
        particle.velocity = Vec3(Owner().LocalToWorld() * Vec4(particle.velocity, 0.f));
        particle.size *= ObjectScale();
    }
    // Added after the conversion, so m_Velocity follows the world's axes in world space and the
    // object's in local space.
    particle.velocity += m_Velocity;
    return particle;
}

Bounds ParticleSystem::WorldBounds() const {
    if (m_Particles.empty()) return {Owner().Position()};
    Vec3 min = m_Particles.front().position, max = min;
    float largest = 0.f, fastestSquared = 0.f;
    for (const Particle& particle : m_Particles) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        largest = std::max(largest, particle.size);
        fastestSquared = std::max(fastestSquared, SquaredLength(particle.velocity));
    }
    // The reach of a particle of size 1 however it is turned: half the diagonal for a quad, and
    // for a mesh the offset of its center plus its half diagonal.
    const float unitReach = m_Mesh ? Length(m_Mesh->LocalBounds().center) + Length(m_Mesh->LocalBounds().extents)
                                   : Length(Vec2(m_Aspect, 1.f)) / 2.f;
    const float reach = largest * Highest(m_SizeOverLife) * unitReach + std::sqrt(fastestSquared) * m_Stretch;
    const Bounds bounds = Bounds::FromMinMax(min - reach, max + reach);
    return m_Space == Space::Local ? bounds.Transformed(Owner().LocalToWorld()) : bounds;
}

Rect ParticleSystem::SheetCell(const Particle& particle) const {
    const int columns = std::max(1, static_cast<int>(m_Sheet.x)), rows = std::max(1, static_cast<int>(m_Sheet.y));
    const float share = m_RandomFrame ? particle.key : InverseLerp(0.f, particle.lifetime, particle.age);
    // Frames run row by row with the first row at the highest y. On a 4 by 2 sheet, a share of 0.6
    // gives frame 4, the cell at (0, 0). The min keeps a share of 1 on the last frame.
    const int frame = std::min(static_cast<int>(share * static_cast<float>(columns * rows)), columns * rows - 1);
    const Vec2 cell = 1.f / Vec2(columns, rows);
    return {static_cast<float>(frame % columns) * cell.x, static_cast<float>(rows - 1 - frame / columns) * cell.y,
            cell.x, cell.y};
}

void ParticleSystem::Draw(Batcher& batcher, const View& view) const {
    const bool isLocal = m_Space == Space::Local;
    const Mat4 toWorld = isLocal ? Owner().LocalToWorld() : Mat4();
    // World particles took the object's scale at birth; applying it here too would count it twice.
    const float scale = isLocal ? ObjectScale() : 1.f;
    const Vec3 right = m_Facing == Facing::Object ? Owner().Right() : view.right;
    const Vec3 up = m_Facing == Facing::Object ? Owner().Up() : view.up;

    for (const Particle& particle : m_Particles) {
        const float life = InverseLerp(0.f, particle.lifetime, particle.age);
        const float size = particle.size * m_SizeOverLife.Evaluate(life) * scale;
        const Color color = particle.color * m_ColorOverLife.Evaluate(life);
        Vec3 center = TransformPoint(toWorld, particle.position);
        if (m_Mesh) {
            // The axis comes from the key alone, so a mesh keeps turning about the same one for
            // its whole life.
            const Vec3 axis(std::sin(particle.key * 97.f), std::cos(particle.key * 61.f), particle.key - 0.5f);
            batcher.AddMesh(*m_Mesh, Compose(center, AngleAxis(particle.rotation, Normalized(axis)), Vec3(size)),
                            color);
            continue;
        }

        Vec2 heading(std::cos(particle.rotation * kDegToRad), std::sin(particle.rotation * kDegToRad));
        float tail = 0.f;
        if (m_Facing == Facing::Velocity) {
            const Vec3 velocity(toWorld * Vec4(particle.velocity, 0.f));
            const Vec2 seen(Dot(velocity, right), Dot(velocity, up));
            // A particle that hardly moves across the view has no usable heading there and keeps
            // the one from its rotation.
            if (Length(seen) > 1e-4f) heading = Normalized(seen);
            tail = Length(seen) * m_Stretch;
        }
        const Vec3 along = right * heading.x + up * heading.y;
        const Vec3 alongU = along * (size * m_Aspect + tail), alongV = (up * heading.x - right * heading.y) * size;
        // Shifts the quad back so that the tail grows only behind: length 1 with a tail of 2
        // reaches from -2.5 to 0.5 around the particle.
        center -= along * (tail / 2.f);
        batcher.AddQuad(center - (alongU + alongV) / 2.f, alongU, alongV, SheetCell(particle), color);
    }
}

}  // namespace engine
