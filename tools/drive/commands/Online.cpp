// The service's screens, and the mini-game with its board.

#include <fmt/format.h>

#include "core/shared/Formats.h"
#include "drive/script/Command.h"
#include "engine/scene/Scene.h"
#include "minigame/IsoMiniGame_HUD.h"
#include "minigame/IsoMiniGame_Projectile.h"
#include "minigame/IsometricShipController.h"
#include "online/service/HttpQueue.h"

using namespace engine;

namespace drive {
namespace {

// Forty rows share six names, so the seventh is "Halcyon" again. The account id is the place and
// stays unique.
std::string SampleBoard() {
    constexpr const char* kNames[] = {"Halcyon", "Wrenfeather", "Oro", "Marrowgate the Unsinkable", "Tessaly", "Nyx"};
    std::string rows;
    for (int place = 1; place <= 40; ++place) {
        // The score falls with the square of the place and the other figures with the place
        // itself: the second row has 92105 kills and a score of 103211327.
        rows += fmt::format(R"(<Player UserAccountID="{}" UserName="{}" kills="{}" score="{}" timePlayedInSeconds="{}")"
                            R"( shardsCollected="{}" shardsLost="4"/>)",
                            place, kNames[(place - 1) % std::size(kNames)], 184210 / place, 412845310 / (place * place),
                            412725 / place, 98030 / place);
    }
    return "<Board>" + rows + "</Board>";
}

// The rows differ in what a screen has to cope with: one has no LastUpdate, one has a LastUpdate
// that is not a date, and one has no data.
constexpr const char* kSampleDevices = R"(<Devices>
    <Device IDMemberDevice="1" DeviceModel="Desktop" HasData="1" InstallID="0" LastUpdate="2026-03-09T15:04:05"/>
    <Device IDMemberDevice="2" DeviceModel="Old phone" HasData="1" InstallID="2" LastUpdate="2025-11-30T00:20:00"/>
    <Device IDMemberDevice="3" DeviceModel="Kitchen tablet" HasData="0" InstallID="3"/>
    <Device IDMemberDevice="4" DeviceModel="Laptop" HasData="1" InstallID="4" LastUpdate="2026-01-02T09:30:00"/>
    <Device IDMemberDevice="5" DeviceModel="Spare phone" HasData="1" InstallID="5" LastUpdate="unknown"/>
</Devices>)";

constexpr const char* kSampleMessages = R"(<Messages>
    <Entry><IDPushNotification>1</IDPushNotification><Created>2026-03-09T15:04:05</Created>
        <Message>The weekly board starts afresh tonight. Good hunting, and mind the minefields!</Message></Entry>
    <Entry><IDPushNotification>2</IDPushNotification><Created>2026-03-12T08:00:00</Created>
        <Message>The service will be down for an hour on Sunday. Your scores are kept until it is back.</Message></Entry>
    <Entry><IDPushNotification>3</IDPushNotification><Created>2026-03-20T12:30:00</Created>
        <Message>Thank you for playing.</Message></Entry>
</Messages>)";

const Command kSampleService("sample-service", [](Playback&, Words&) {
    // Shared, because the transport is handed over first and given its responder afterwards; both
    // lines mean the same object.
    const auto service = std::make_shared<FakeTransport>();
    Http::SetTransport(service);
    // The responder keeps no state, so equal requests get equal answers however often they are
    // sent. It stays in use after this command has ended.
    service->SetResponder([](const HttpRequest& request, std::stop_token) {
        // The action is looked for in the form when the request has one, otherwise in the address.
        const std::string text = request.form.value_or(request.url);
        const auto has = [&](std::string_view part) { return text.find(part) != text.npos; };
        if (has("act=SIUE")) return HttpReply{.text = "Signed in=3"};
        // The closing & keeps longer action names that begin the same way from matching.
        if (has("act=GetLB&")) return HttpReply{.text = SampleBoard()};
        if (has("act=GetMemberDevices")) return HttpReply{.text = kSampleDevices};
        // Everything not matched above ends here. A request with `&lastid=0` gets all the
        // messages; one that names a later id gets an empty text, as when there is nothing new.
        return HttpReply{.text = has("&lastid=0") ? kSampleMessages : ""};
    });
});

const Command kAnswered("answered", [](Playback& playback, Words&) {
    Session& game = playback.Game();
    // Waits for the queue to empty, then runs frames so that the screens can show what came in.
    if (!game.RunUntilAnswered([] { return HttpQueue::JobCount() == 0; })) throw Failure("a request is still waiting");
    game.RunFrames();
});

// Also serves as a plain check that the mini-game is open, with the result dropped, as
// `shoot-asteroids` does.
IsoMiniGame_HUD& MiniGameHud() {
    if (!IsoMiniGame_HUD::mSelf) throw Failure("this is not the mini-game");
    return *IsoMiniGame_HUD::mSelf;
}

/// Holds the key that turns the ship toward the nearest asteroid.
void SteerAtAsteroids(Session& game) {
    const Object& ship = IsometricShipController::mSelf->Owner();
    std::optional<Vec3> nearest;
    for (const IsoMiniGame_Projectile* body : FindAll<IsoMiniGame_Projectile>()) {
        const Vec3 way = body->Owner().Position() - ship.Position();
        // Bodies on other layers are passed over, however near they are.
        if (body->Owner().LayerName() == "EnemyWeaponShootable" && (!nearest || Length(way) < Length(*nearest)))
            nearest = way;
    }
    // The sign of the cross product tells the side. With the ship facing (0, 1) and an asteroid at
    // (-1, 0) from it, z is 1, which means left. It is 0 when there is no asteroid or it lies
    // straight ahead.
    const float side = nearest ? Cross(ship.Forward(), *nearest).z : 0.f;
    // Both keys are set on every call, so turning to one side lets go of the other and 0 lets go
    // of both.
    game.SetKey(Key::Left, side > 0.f);
    game.SetKey(Key::Right, side < 0.f);
}

/// Of the last run that was played here. The game forgets it when the ship is destroyed.
int lastStreak = 0;

/// Steers and fires until the ship is destroyed.
void PlayOneRun(Session& game) {
    constexpr float kLongestRun = 300.f;
    game.RunUntil([] { return IsometricShipController::mSelf->IsAlive(); });
    game.RunFrames();  // The buttons take their places.
    // Fire is held down for the whole run, until Release below. If no such text is shown, value()
    // throws.
    game.Press(game.FindText("Fire").value().rect.Center());
    // This test does the playing: each time it is asked, it notes the streak and steers. It looks
    // for the ship's end first, so lastStreak keeps the last value seen while the ship was alive.
    const auto steerUntilDead = [&] {
        if (!IsometricShipController::mSelf->IsAlive()) return true;
        lastStreak = MiniGameHud().m_CurrentStreak;
        SteerAtAsteroids(game);
        return false;
    };
    if (!game.RunUntil(steerUntilDead, kLongestRun)) throw Failure("the ship is still alive");
    // Lets go of everything that was held, so that the next run does not start with a key or the
    // button down.
    game.Release();
    for (const Key key : {Key::Left, Key::Right}) game.SetKey(key, false);
    game.RunFrames();
}

const Command kShoot("shoot-asteroids STREAK", [](Playback& playback, Words& words) {
    constexpr int kMostRuns = 50;
    const int wanted = words.TakeInt();
    // Fails at once when another scene is open, before a run waits for a ship.
    MiniGameHud();
    for (int run = 0; run < kMostRuns; ++run) {
        PlayOneRun(playback.Game());
        // Returns before Replay is tapped, so the screen that follows the run is still there for
        // `streak-listed` to read.
        if (lastStreak >= wanted) return;
        playback.Game().TapText("Replay");
    }
    throw Failure("no run reached that streak");
});

const Condition kStreakListed("streak-listed", [](Session& game, Words&) {
    const std::string streak = SharedCode::FormatWhole(lastStreak);
    // The whole text has to match, including its line break: a streak of 12 is not found in
    // "112\n".
    return std::ranges::any_of(game.VisibleTexts(),
                               [&](const VisibleText& shown) { return shown.text == streak + "\n"; });
});

}  // namespace
}  // namespace drive
