/*
 * Checks the pools that lend out particle effects, and the explosion sequence of a boss. Kinds are
 * queued through static calls first, then CreateAllInstances makes the copies, and only then can
 * spawn and attach calls show anything. Spawned effects end by themselves, while attached ones
 * stay with a parent until they are detached. The tests find copies by the name of their template
 * and look at their particles, positions and parents.
 */
#include "effects/ParticleSpawnManager.h"

#include "effects/EffectTest.h"
#include "effects/MeshExplosionSequence.h"
#include "engine/particles/ParticleSystem.h"
#include "support/MissionTest.h"

using namespace engine;
using namespace testing;

namespace {

using Pools = ParticleSpawnManager;
using Attachable = Pools::AttachablePSController;

class EffectPools : public EffectTest {
protected:
    // Call this after the kinds are queued, since copies are made for queued kinds.
    static void CreatePools() { Instantiate(*LoadTemplate("Effects/Managers")).Get<Pools>()->CreateAllInstances(); }

    // Skips the member with value zero, which stands for no effect. The template lists in these
    // tests hold a null in its place, as a list is indexed by the value of the kind.
    template <class Kind>
    static void ForEach(auto visit) {
        for (const EnumMember& member : EnumMembers<Kind>())
            if (member.value != 0) visit(static_cast<Kind>(member.value), member.name);
    }

    // Systems in children count too, as an effect may be made of several. Copies that are inactive
    // add nothing.
    static int ParticlesOf(std::string_view name) {
        int count = 0;
        for (const Object* copy : Active(name))
            for (const ParticleSystem* system : copy->GetAllInChildren<ParticleSystem>())
                count += system->ParticleCount();
        return count;
    }
};

TEST_F(EffectPools, EveryKindPlaysTheTemplateOfItsNameAndOnlyAttachedOnesLast) {
    ForEach<Pools::Emitters>([](auto kind, auto) { Pools::QueueInstanceForEmitters(kind); });
    ForEach<Pools::SpriteSheetEmitters>([](auto kind, auto) { Pools::QueueInstanceForSpriteSheetEmitters(kind); });
    ForEach<Pools::PSController>([](auto kind, auto) { Pools::QueueInstanceForPSController(kind); });
    ForEach<Attachable>([](auto kind, auto) { Pools::QueueInstanceForAttachablePSController(kind); });
    CreatePools();
    const auto expectShown = [this](std::string_view name, bool lasts, auto start) {
        // The count must be zero before the start, or the particles found later could come from
        // something else.
        EXPECT_EQ(ParticlesOf(name), 0) << name;
        start();
        RunFrames(3);
        EXPECT_GT(ParticlesOf(name), 0) << name;
        // Long enough for the spawned effects to die out, so whatever still has particles is being
        // kept going by its parent.
        RunSeconds(2.6f);
        EXPECT_EQ(ParticlesOf(name) > 0, lasts) << name;
    };

    ForEach<Pools::Emitters>(
        [&](auto kind, auto name) { expectShown(name, false, [=] { Pools::SpawnEmitter(kind, 3, {}); }); });
    ForEach<Pools::SpriteSheetEmitters>(
        [&](auto kind, auto name) { expectShown(name, false, [=] { Pools::SpawnSpriteSheetEmitter(kind, {}); }); });
    ForEach<Pools::PSController>([&](auto kind, auto name) {
        expectShown(name, false, [=] { Pools::SpawnPSControllerEmitter(kind, {}, 1.f); });
    });
    ForEach<Attachable>([&](auto kind, auto name) {
        // A new parent for each kind keeps the attachments apart.
        expectShown(name, true, [=] { Pools::AttachPSControllerEmitter(kind, CreateObject("Ship")); });
    });
}

TEST_F(EffectPools, KindsWithoutAPoolAreSilent) {
    // No manager has been built yet, and the call must simply do nothing.
    Pools::SpawnEmitter(Pools::Emitters::LaserHitBlue, 1, {});
    Pools::QueueInstanceForEmitters(Pools::Emitters::LaserHitBlue);
    Pools::QueueInstanceForAttachablePSController(Attachable::FlareGlow);
    // The first list is too short to reach the queued kind. The second has its template at index
    // 4, after four nulls, but effects are bypassed, so no copies may be made from it either.
    for (const char* fields : {"m_ParticleEmitters: [null]",
                               "m_BypassEffects: true, m_ParticleEmitters: [null, null, null, null, !template "
                               "Effects/Emitters/LaserHitBlue]"}) {
        Build(std::string("components: {ParticleSpawnManager: {") + fields + "}}").Get<Pools>()->CreateAllInstances();
        Pools::SpawnEmitter(Pools::Emitters::LaserHitBlue, 1, {});
        Pools::SpawnPSControllerEmitter(Pools::PSController::HugeExplosion, {}, 1.f);
        Pools::AttachPSControllerEmitter(Attachable::FlareGlow, m_Camera);
        EXPECT_THAT(FindAll<ParticleSystem>(), IsEmpty()) << fields;
    }
}

TEST_F(EffectPools, CopiesAreTakenInTurnAndASheetThatStillPlaysIsLeftAlone) {
    Pools::QueueInstanceForEmitters(Pools::Emitters::RedProtonExplosion);
    Pools::QueueInstanceForSpriteSheetEmitters(Pools::SpriteSheetEmitters::SmallExplosion);
    Build(
        R"(components: {ParticleSpawnManager: {m_ParticleEmitters: [null, !template Effects/Emitters/RedProtonExplosion],
                                                 m_SpriteSheetEmitters: [null, !template Effects/Sheets/SmallExplosion]}})");
    Pools::mSelf->CreateAllInstances();

    // There are five copies, so the sixth spawn takes the first one again and moves it from x = 1
    // to x = 6. Emitters are placed one unit nearer to the camera, hence z = -1.
    for (int x = 1; x <= 6; ++x) Pools::SpawnEmitter(Pools::Emitters::RedProtonExplosion, 1, Vec3(x, 0.f, 0.f));
    ASSERT_THAT(Active("RedProtonExplosion"), SizeIs(5));
    EXPECT_THAT(Active("RedProtonExplosion")[0]->Position(), IsAt(6, 0, -1));

    // All ten sheets are still playing at the eleventh call, which is dropped: the first copy
    // stays at x = 1. Emitters would have been taken over instead.
    for (int x = 1; x <= 11; ++x)
        Pools::SpawnSpriteSheetEmitter(Pools::SpriteSheetEmitters::SmallExplosion, Vec3(x, 0.f, 0.f));
    ASSERT_THAT(Active("SmallExplosion"), SizeIs(10));
    EXPECT_THAT(Active("SmallExplosion")[0]->Position(), IsAt(1, 0, 0));
    RunSeconds(2.f);
    EXPECT_THAT(Active("SmallExplosion"), IsEmpty());
}

TEST_F(EffectPools, ABurstThatIsPlayedAgainStartsAfreshAtItsNewScale) {
    Pools::QueueInstanceForPSController(Pools::PSController::SmallCannonImpact);
    // With one copy per type, the second spawn must reuse the copy of the first.
    Build(
        "components: {ParticleSpawnManager: {m_CopiesPerType: 1, m_ParticleSystemControllers: [null, !template "
        "Effects/Bursts/SmallCannonImpact]}}");
    Pools::mSelf->CreateAllInstances();
    // Read from the template, which gives a measure that does not depend on what was done to the
    // copy.
    const float authored = LoadTemplate("Effects/Bursts/SmallCannonImpact")->Get<ParticleSystem>()->StartSize();

    // The larger scale comes first, so a size left over from it would show in the second round:
    // scaling must start from the authored size and give 1 times that, not 2. A single particle
    // shows that the old one was cleared.
    for (const float scale : {2.f, 1.f}) {
        Pools::SpawnPSControllerEmitter(Pools::PSController::SmallCannonImpact, kUp * scale, scale);
        RunFrames();
        const auto flash = Active("SmallCannonImpact").at(0)->Get<ParticleSystem>()->Particles();
        ASSERT_EQ(flash.size(), 1u);
        EXPECT_FLOAT_EQ(flash[0].size, authored * scale);
        EXPECT_THAT(flash[0].position, IsAt(0, scale, 0));
    }
}

TEST_F(EffectPools, AnAttachedCopyServesOneParentUntilItIsDetached) {
    constexpr Attachable kOnlyOne = Attachable::PlasmaBeamMuzzleFlash;
    Pools::QueueInstanceForAttachablePSController(kOnlyOne);
    CreatePools();
    Object &first = Build("position: [1, 0, 0]"), &second = Build("{position: [2, 0, 0], scale: 3}");

    Pools::AttachPSControllerEmitter(kOnlyOne, first);
    // The pool has one copy of this kind and it is in use, so the second parent gets nothing and
    // the first keeps its own.
    Pools::AttachPSControllerEmitter(kOnlyOne, second);
    ASSERT_THAT(first.Children(), SizeIs(1));
    EXPECT_THAT(second.Children(), IsEmpty());

    Object& copy = *first.Children()[0];
    // The copy is switched off along with its parent. Once it is handed to the second parent it
    // must be active again.
    first.SetActive(false);
    Pools::DetachPSControllerEmitter(kOnlyOne, first);
    Pools::AttachPSControllerEmitter(kOnlyOne, second);
    EXPECT_TRUE(copy.IsActive());
    EXPECT_THAT(copy.Position(), IsAt(2, 0, 0));
    // The parent is scaled by 3, yet the effect keeps its own size in the world.
    EXPECT_THAT(copy.WorldScale(), IsAt(1, 1, 1));

    // Switching off stops new particles, and a second is enough for the old ones to fade. The copy
    // stays attached, so it can be switched on again without another attach.
    Pools::TogglePSControllerEmitter(kOnlyOne, second, false);
    RunSeconds(1.f);
    EXPECT_EQ(ParticlesOf(copy.Name()), 0);
    Pools::TogglePSControllerEmitter(kOnlyOne, second, true);
    RunSeconds(1.f);
    EXPECT_GT(ParticlesOf(copy.Name()), 0);
}

TEST_F(EffectPools, CopiesThatDiedWithAParentAreSkipped) {
    Pools::QueueInstanceForAttachablePSController(Attachable::FlareGlow);
    CreatePools();
    Object& doomed = CreateObject("Doomed");
    Pools::AttachPSControllerEmitter(Attachable::FlareGlow, doomed);
    // Detached first, the copy counts as free when its former parent is destroyed. A later attach
    // must pass over a copy that went with that parent.
    Pools::DetachPSControllerEmitter(Attachable::FlareGlow, doomed);
    Destroy(doomed);
    RunFrames(2);

    Pools::AttachPSControllerEmitter(Attachable::FlareGlow, m_Camera);
    Pools::AttachPSControllerEmitter(Attachable::FlareGlow, m_Camera);
    EXPECT_THAT(m_Camera.Children(), SizeIs(1));
}

TEST_F(MissionTest, ABossExplodesFifteenTimesOnTheSceneClockAndThenBursts) {
    StartEmptyMission();
    Object& boss = Build(R"({position: [4, 1, 0], components: {MeshRenderer: {mesh: Quad}, MeshExplosionSequence: {
        m_ExplosionClip: Audio/Sounds/Nuke, m_FinalExplosionGroupPrefab: !template Effects/BossBurst}}})");
    MeshExplosionSequence& sequence = *boss.Get<MeshExplosionSequence>();
    // The final burst is already in the scene before the sequence starts, but does not play.
    const ParticleSystem& burst = *FindByName("BossBurst")->Get<ParticleSystem>();
    int completions = 0;
    sequence.OnSequenceComplete.Add(&boss, [&] { ++completions; });

    sequence.StartSequence(15);
    RunSeconds(1.f);
    // The sequence takes between 1 s and 1.75 s of running time. If the pause counted, it would be
    // over by now.
    RunPaused(2.f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(burst.IsAlive());

    ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 0.75f));
    EXPECT_TRUE(burst.IsAlive());
    EXPECT_THAT(burst.Owner().Position(), IsAt(4, 1, 0));
    // Another second shows that completion is reported once and that no further explosions sound.
    RunSeconds(1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Speaker().Count("Audio/Sounds/Nuke"), 15);
}

}  // namespace
