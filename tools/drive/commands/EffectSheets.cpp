// Contact sheets of the effects and of the missions' backdrops. Both need the test data.

#include <fmt/core.h>

#include "drive/ContactSheet.h"
#include "drive/script/Command.h"
#include "effects/ParticleSpawnManager.h"
#include "effects/lightning/MeshLightningBoltSourceManager.h"
#include "engine/Engine.h"
#include "mission/MissionSpawnManager.h"

using namespace engine;

namespace drive {
namespace {

using Pools = ParticleSpawnManager;
using Bolts = MeshLightningBoltSourceManager;

constexpr const char* kStage = "EffectStage";

// The mission is set before the scene loads, so that the scene finds it as it starts.
void OpenStage(Session& game, int mission) {
    MissionSpawnManager::mCurrentMission = mission;
    game.OpenScene(kStage);
}

void AddLabel(Session& game, std::string_view text, Vec2 place, float size) {
    // Doubled braces come out of fmt as single ones. The text stands in single quotes in the YAML,
    // so it must not contain one itself.
    game.Build(fmt::format("{{position: [{}, {}, -5], components: {{TextMesh: {{text: '{}', size: {}}}}}}}", place.x,
                           place.y, text, size));
}

/// Starts an effect on a fresh stage, and photographs it three times. The carrier flies to the right meanwhile.
void ShowEffect(Session& game, ContactSheet& sheet, std::string_view name, auto start) {
    constexpr int kMoments[] = {3, 11, 26};  // Frames.
    constexpr float kSide = 300.f, kCarrierStep = 0.09f;
    OpenStage(game, 44);
    // Makes the instances of what the caller queued, so it has to come before start uses them.
    Pools::mSelf->CreateAllInstances();
    AddLabel(game, name, {0.f, -2.25f}, 0.3f);
    Object& carrier = game.Build("position: [-0.8, 0, 0]");
    start(carrier);
    // The carrier moves before each frame. From x = -0.8 it reaches -0.53 at frame 3, 0.19 at
    // frame 11 and 1.54 at frame 26, the three moments that are photographed.
    for (int frame = 1; frame <= kMoments[2]; ++frame) {
        carrier.Translate(kRight * kCarrierStep);
        game.RunFrames();
        if (std::ranges::count(kMoments, frame) == 0) continue;
        const Image picture = game.GetEngine().TakePicture();
        // The cut-out is centred on the picture, not on the carrier, so the carrier's movement
        // shows from one picture to the next.
        sheet.Add(picture, Rect::Around(Vec2(picture.width, picture.height) / 2.f, Vec2(kSide)), 1);
    }
}

// Shows each member of an enum but None, which stands for no effect. The type is queued before
// ShowEffect, whose CreateAllInstances turns the queue into instances; the other way round, start
// would come too early for it.
template <class Kind>
void ShowEach(Session& game, ContactSheet& sheet, void (*queue)(Kind), auto start) {
    for (const EnumMember& member : EnumMembers<Kind>()) {
        const Kind type = static_cast<Kind>(member.value);
        if (type == Kind::None) continue;
        queue(type);
        ShowEffect(game, sheet, member.name, [&](Object& carrier) { start(type, carrier); });
    }
}

const Command kEffectSheets("effect-sheets", [](Playback& playback, Words&) {
    Session& game = playback.WithoutScene();
    ContactSheet sheet(playback.Options().pictureFolder / "effects", 6, 4);
    // Each family has its own pair of queue and spawn functions, and the compiler derives the enum
    // to walk through from the queue function's parameter. The first three spawn at a fixed place;
    // only the attachable kind uses the carrier.
    ShowEach(game, sheet, Pools::QueueInstanceForSpriteSheetEmitters,
             [](auto type, Object&) { Pools::SpawnSpriteSheetEmitter(type, {}); });
    ShowEach(game, sheet, Pools::QueueInstanceForPSController,
             [](auto type, Object&) { Pools::SpawnPSControllerEmitter(type, {}, 1.f); });
    ShowEach(game, sheet, Pools::QueueInstanceForEmitters,
             [](auto type, Object&) { Pools::SpawnEmitter(type, 20, {}); });
    ShowEach(game, sheet, Pools::QueueInstanceForAttachablePSController,
             [](auto type, Object& carrier) { Pools::AttachPSControllerEmitter(type, carrier); });
    // A bolt has one end on a fixed object and the other on the moving carrier, so it stretches
    // while it is photographed. Its manager is made inside start, that is, after the stage has
    // opened.
    for (const auto type : {Bolts::BoltType::EnemyOrangeBolt, Bolts::BoltType::EnemyOrangeBolt_Thin}) {
        ShowEffect(game, sheet, EnumName(type), [&](Object& carrier) {
            // A manager makes pools only for what is queued after its scene has loaded and before it starts.
            Bolts& bolts = Instantiate(*Bolts::mSelf);
            Bolts::QueueInstanceForBoltType(type);
            bolts.AttachBolt(&game.Build("position: [-2.2, 1.6, 0]"), &carrier, type);
        });
    }
    ShowEffect(game, sheet, "Trail", [&](Object& carrier) {
        // The spawner hangs on the carrier because a trail needs movement to show.
        game.Build("components: {CustomTrailSpawner: {m_Color: '#60e0ff'}}").SetParentKeepingLocalPose(&carrier);
    });
    sheet.Flush();
});

/// The player's ship and one shot of each colour, to judge the backdrop against.
void AddPlay(Session& game) {
    game.Build("{position: [-7, -1, 0], components: {MeshRenderer: {mesh: Meshes/Player/Assault}}}");
    // The step is added before each use, so the five shots stand at x = -2, 0, 2, 4 and 6, to the
    // right of the ship.
    float x = -4.f;
    for (const char* shot : {"PlayerBolt", "RedBall", "OrangeBall", "GreenBall", "MagentaBall"})
        game.Build(
            fmt::format("{{position: [{}, -1, 0], scale: 0.6, components: {{MeshRenderer: {{mesh: Quad, material: "
                        "{{extends: Materials/HostileShot, _MainTex: Textures/Shots/{}}}}}}}}}",
                        x += 2.f, shot));
}

const Command kSkySheets("sky-sheets NAME FIRST LAST SECONDS", [](Playback& playback, Words& words) {
    Session& game = playback.WithoutScene();
    const std::string name = words.Take();
    // Declarators are initialised from left to right, so the words are read in the order of the
    // command. Both ends are included: 3 to 5 shows three missions.
    const int first = words.TakeInt(), last = words.TakeInt();
    const float seconds = words.TakeFloat();
    // A single mission is shown at its full size.
    const int side = first == last ? 1 : 4;
    ContactSheet sheet(playback.Options().pictureFolder / name, side, side);
    for (int mission = first; mission <= last; ++mission) {
        // Opening the stage anew for each mission clears the label, ship and shots of the one
        // before, which are then built again.
        OpenStage(game, mission);
        AddLabel(game, std::to_string(mission), {-7.f, 5.2f}, 1.f);
        AddPlay(game);
        // Gives the backdrop time to develop before its only picture.
        game.RunSeconds(seconds);
        const Image picture = game.GetEngine().TakePicture();
        // The whole picture is used, unlike the cut-outs of the effects. The last argument is 1
        // for a single mission and 3 on the sheets of 4 by 4.
        sheet.Add(picture, {0.f, 0.f, static_cast<float>(picture.width), static_cast<float>(picture.height)},
                  std::min(side, 3));
    }
    sheet.Flush();
});

}  // namespace
}  // namespace drive
