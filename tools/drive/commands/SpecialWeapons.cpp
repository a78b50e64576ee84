#include "core/GameOptions.h"
#include "drive/script/Command.h"
#include "player/special/SpecialWeaponButton.h"

namespace drive {
namespace {

using SharedCode::GameOptions;

const Command kSpecial("special WEAPON", [](Playback& playback, Words& words) {
    Session& game = playback.Game();
    const SpecialWeaponButton* button = SpecialWeaponButton::mSpecialWeaponButtons[words.TakeEnum<SpecialWeaponType>()];
    if (!button || !button->Owner().IsActive()) throw Failure("that weapon has no button");
    game.Tap(button->Owner(), Finger(1));
    if (button->m_Charge > 1) throw Failure("the weapon did not fire");
});

const Command kLayout("layout HRight|HLeft|VRight|VLeft", [](Playback&, Words& words) {
    GameOptions::SetWeaponButtonLayoutValue(words.TakeEnum<GameOptions::WeaponButtonLayout>());
    SpecialWeaponButton::AssignPositions();
});

}  // namespace
}  // namespace drive
