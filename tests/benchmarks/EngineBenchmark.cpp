#include <benchmark/benchmark.h>

#include "drive/subcommands/AllocationCounter.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Crosses a screen-sized field and comes in again on the other side.
struct Drifter : Component {
    static void Describe(Description<Drifter>& type) {
        type.Field("m_Velocity", &Drifter::m_Velocity);
        type.Field("m_Muzzle", &Drifter::m_Muzzle);
    }

    void OnFrame() override {
        const Vec3 next = Owner().Position() + m_Velocity * Time::Delta();
        Owner().SetPosition({Repeat(next.x, 20.f), Repeat(next.y, 12.f), 0.f});
    }
    void OnTriggerStay(Collider&) override { ++mContacts; }

    static inline std::size_t mContacts = 0;  ///< Counted on both sides of each.
    Vec3 m_Velocity;
    Handle<Object> m_Muzzle;
};

ENGINE_COMPONENT(Drifter);

constexpr const char* kShip = R"(
active: false
components: {Drifter: {m_Muzzle: Hull/Muzzle}, SphereCollider: {m_Radius: 0.2}}
children:
  Hull: {children: {Muzzle: {position: [1, 0, 0]}}}
  Engine: {position: [-1, 0, 0]}
  Wing: {rotation: [0, 0, 30]}
)";

void StepMovingTriggers(benchmark::State& state) {
    World world;
    const Object& original = world.Build(DataNode::Parse(kShip, "ship"));
    RandomStream random(1);
    for (int i = 0; i < 5500; ++i) {
        Object& ship = Instantiate(original, {random.Range(0.f, 20.f), random.Range(0.f, 12.f), 0.f}, Quat());
        ship.Get<Drifter>()->m_Velocity = Vec3(random.InsideUnitCircle() * 5.f, 0.f);
        ship.SetLayer(Layers::Find(i % 2 == 0 ? "Enemy" : "PlayerWeapon"));
        ship.SetActive(true);
        ship.SetActive(i % 11 == 0);
    }
    const World::FrameHooks hooks{.deliverContacts = Physics::DeliverContacts};
    // The lists grow to their working size first.
    for (int frame = 0; frame < 3000; ++frame) world.RunFrame(1, hooks);

    std::size_t allocations = 0;
    Drifter::mContacts = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        world.RunFrame(1, hooks);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["moving"] = static_cast<double>(Physics::RunningColliders().size());
    state.counters["objects"] = static_cast<double>(world.Objects().size());
    state.counters["contacts"] =
        benchmark::Counter(static_cast<double>(Drifter::mContacts) / 2, benchmark::Counter::kAvgIterations);
}
BENCHMARK(StepMovingTriggers)->Unit(benchmark::kMillisecond);

void CopyTemplates(benchmark::State& state) {
    World world;
    std::size_t objects = 0;
    for (auto _ : state) {
        Object& original = world.Build(DataNode::Parse(kShip, "ship"));
        original.SetActive(true);
        for (int i = 0; i < 3000; ++i) Instantiate(original);
        state.PauseTiming();
        objects = world.Objects().size();
        world.Clear();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(CopyTemplates)->Unit(benchmark::kMillisecond);

}  // namespace
