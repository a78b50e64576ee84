/*
 * Fires special weapons, places enemies and moves the weapon buttons. `special` works through the
 * button a player would tap and judges success by the charge left, while `squadron` bypasses the
 * mission and spawns copies of an enemy template directly.
 */
#include "core/GameOptions.h"
#include "drive/script/Command.h"
#include "mission/enemies/EnemyShip.h"
#include "player/special/SpecialWeaponButton.h"

namespace drive {
namespace {

using SharedCode::GameOptions;

const Command kSpecial("special WEAPON", [](Playback& playback, Words& words) {
    Session& game = playback.Game();
    const SpecialWeaponButton* button = SpecialWeaponButton::mSpecialWeaponButtons[words.TakeEnum<SpecialWeaponType>()];
    if (!button || !button->Owner().IsActive()) throw Failure("that weapon has no button");
    game.Tap(button->Owner(), Finger(1));
    // Looked at right after the tap: a charge still above 1 is taken to mean that nothing was
    // fired.
    if (button->m_Charge > 1) throw Failure("the weapon did not fire");
});

const Command kSquadron("squadron TEMPLATE COUNT X Y", [](Playback&, Words& words) {
    const std::string path = words.Take();
    const engine::Object* enemy = engine::LoadTemplate(path);
    // The check for an EnemyShip here is what allows every copy below to be spawned without one.
    if (!enemy || !enemy->Get<EnemyShip>()) throw Failure(path + " is no enemy");
    const int count = words.TakeInt();
    const float x = words.TakeFloat();
    const float y = words.TakeFloat();
    for (int i = 0; i < count; ++i) {
        // Forms a wedge behind the leader. The ranks for i from 0 to 4 are 0, 1, 1, 2, 2; enemy 1
        // stands at (x + 0.9, y + 1.3) and enemy 2 at (x + 0.9, y - 1.3).
        const float rank = static_cast<float>((i + 1) / 2);
        const engine::Vec3 place(x + 0.9f * rank, y + (i % 2 == 0 ? -1.3f : 1.3f) * rank, 0.f);
        engine::Instantiate(*enemy).Get<EnemyShip>()->Spawn(place, 0.f);
    }
});

const Command kLayout("layout HRight|HLeft|VRight|VLeft", [](Playback&, Words& words) {
    GameOptions::SetWeaponButtonLayoutValue(words.TakeEnum<GameOptions::WeaponButtonLayout>());
    // Storing the layout is followed by placing the buttons anew, so the choice shows in the
    // running mission.
    SpecialWeaponButton::AssignPositions();
});

}  // namespace
}  // namespace drive
