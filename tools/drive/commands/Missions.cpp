/*
 * Creates saves, flies missions and checks how they went. `save` gathers its words into a
 * SaveSetup, `mission` opens a mission, and `fly` starts play and hands control to the autopilot
 * until a time, a condition or the flight's own end. The other commands act directly on the live
 * ship or the options. Conditions take all their words even when the answer is already clear,
 * because `fly until` runs them once just to move past their arguments.
 */
#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/XmlHelpers.h"
#include "drive/pilot/Flight.h"
#include "drive/pilot/SaveSetup.h"
#include "drive/script/Command.h"
#include "mission/LevelManager.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"

namespace drive {
namespace {

using engine::Time::Now;

// Turns a missing ship into a script failure. Code for which no ship is an ordinary answer tests
// mSelf itself, as the `ship` condition does.
PlayerShip& Ship() {
    if (!PlayerShip::mSelf) throw Failure("there is no ship");
    return *PlayerShip::mSelf;
}

const Command kSave(
    "save [completed N] [difficulty D] [ship S] [skills full] [spent N] [points N] [capacity N] [tips] [rating]",
    [](Playback&, Words& words) {
        SaveSetup setup;
        // The options may come in any order, and a repeated one overwrites the earlier value.
        // Those left out keep the defaults of SaveSetup.
        while (!words.IsEmpty()) {
            const std::string word = words.Take();
            if (word == "completed")
                setup.completed = words.TakeInt();
            else if (word == "difficulty")
                setup.difficulty = words.TakeEnum<Difficulty>();
            else if (word == "ship")
                setup.ship = words.TakeEnum<ShipType>();
            else if (word == "skills")
                setup.fullSkills = words.Take() == "full";
            else if (word == "spent")
                setup.spentPoints = words.TakeInt();
            else if (word == "points")
                setup.points = words.TakeInt();
            else if (word == "capacity")
                setup.capacityPoints = words.TakeInt();
            else if (word == "tips")
                setup.tips = true;
            else if (word == "rating")
                setup.rating = true;
            else
                throw Failure("a save has no '" + word + "'");
        }
        // Reached only when every word was understood, so a mistyped option creates no save.
        CreateSave(setup);
    });

const Command kMission("mission N",
                       [](Playback& playback, Words& words) { OpenMission(playback.WithoutScene(), words.TakeInt()); });

const Command kFly("fly [Auto|Idle|Invulnerable] [SECONDS | until CONDITION]", [](Playback& playback, Words& words) {
    Session& game = playback.Game();
    FlightOptions options;
    // Tries the name of each kind against the next word. If none fits, the word stays for the
    // checks below and the default pilot flies.
    for (const auto& [value, name] : engine::EnumMembers<Autopilot::Kind>())
        if (words.TakeIf(name)) options.pilot = static_cast<Autopilot::Kind>(value);
    StartPlay(game);
    if (words.NextIsNumber()) {
        // The end is worked out once, after StartPlay, so starting up does not use up the time:
        // `fly 20` begun at 5 ends at 25.
        options.until = [end = Now() + words.TakeFloat()] { return Now() >= end; };
    } else if (words.TakeIf("until")) {
        const Condition& condition = Condition::Find(words.Take());
        // A condition consumes its arguments, yet this test is run again and again. The words are
        // therefore copied into the lambda, and each run works on a fresh copy of that copy.
        options.until = [&game, &condition, arguments = words] {
            Words fresh = arguments;
            return condition.run(game, fresh);
        };
        // The answer is ignored. This run takes the arguments off the script's own words, so that
        // in `fly until lives 2` the 2 is not left over, and a bad argument fails before the
        // flight.
        condition.run(game, words);
    }
    // Only a stall is a failure; after any other outcome the script goes on.
    if (Fly(game, options).outcome == FlightReport::Outcome::stalled) throw Failure("the mission stalled");
});

const Command kCrash("crash", [](Playback& playback, Words&) {
    // A ship that has just been lost is given time to return, as only a living one is detonated.
    // With no ship at all, Ship throws from inside the wait.
    if (!playback.Game().RunUntil([] { return Ship().m_IsAlive; })) throw Failure("the ship did not come back");
    Ship().m_SpriteBase->Detonate();
    playback.Game().RunFrames();
});

const Command kPickup("pickup KIND", [](Playback&, Words& words) {
    if (!Ship().ApplyPickup(words.TakeEnum<Pickup::PickupType>(), 1)) throw Failure("the ship did not take it");
});

const Command kControls("controls DynamicOffset|FixedOffset|Swipe", [](Playback&, Words& words) {
    SharedCode::GameOptions::SetControlTypeValue(words.TakeEnum<SharedCode::GameOptions::ControlType>());
    SharedCode::GameOptions::Save();
});

/// The first save game, as it is stored, has completed that mission and holds a score for it.
const Condition kSaved("saved MISSION", [](Session&, Words& words) {
    const int mission = words.TakeInt();
    const engine::XmlNode save = SaveSlots::GetSaveGameNodeForButtonIndex(0);
    std::string score;
    int stars = 0;
    // The score and the stars come back through references. Only the score is used below.
    SharedCode::SceneInfo::GetMissionStatForRowType(mission, StarRow::Score, score, stars, save);
    // The score is text, so it counts as present when it holds a digit other than zero: "0" and an
    // empty text fail, "1,200" passes.
    return SharedCode::GetNodeValue_Int(save.Find("PlayerInfo/m_HighestMissionCompleted")) >= mission &&
           score.find_first_of("123456789") != std::string::npos;
});

const Condition kLives("lives N", [](Session&, Words& words) {
    const int lives = words.TakeInt();
    // Without a save the answer is false rather than a failure, unlike the conditions in Hub.cpp
    // that go through Player.
    return LevelManager::mPlayerInfo && LevelManager::mPlayerInfo->m_Lives == lives;
});

const Condition kEnemies("enemies AT_LEAST", [](Session&, Words& words) {
    return LevelManager::CountEnemiesInScreen() >= words.TakeInt();
});

const Condition kShipAt("ship X Y", [](Session& game, Words& words) {
    const float x = words.TakeFloat();
    const engine::Vec2 wanted(x, 1.f - words.TakeFloat());
    const auto point = PlayerShip::mSelf ? game.ScreenPoint(Ship().Owner()) : std::nullopt;
    // The distance is measured in fractions of the screen, with Y turned over as for `at`. For
    // `ship 0.5 0.2` the goal is (0.5, 0.8): a ship at (0.52, 0.8) passes, one at (0.54, 0.8) does
    // not.
    return point && engine::Distance(*point / engine::Screen::Size(), wanted) < 0.03f;
});

}  // namespace
}  // namespace drive
