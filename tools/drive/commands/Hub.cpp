/*
 * Lets a script work the hub's shop, help and dialogs, and check the resulting numbers and
 * widgets. The shopping commands only parse their words and hand over to the pilot functions,
 * while `help`, `spare` and `ask` call OpenHub themselves before they touch a dialog. Conditions
 * read either the live player record, through Player, or a widget found by name, through
 * FindWidget; both throw Failure when there is nothing to read. Words are consumed from left to
 * right, so the order of the Take calls has to follow the usage text.
 */
#include "drive/pilot/Shopping.h"
#include "drive/script/Command.h"
#include "engine/scene/Scene.h"
#include "frontend/hub/HelpDialog.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/hub/MenuOverlay.h"
#include "frontend/hub/mission/PlayerStats.h"
#include "frontend/hub/mission/StatsOverlay.h"
#include "frontend/title/ExitPrompt.h"
#include "mission/LevelManager.h"
#include "ui/buttons/Clickable3DCheckbox.h"
#include "ui/dialogs/ConfirmationPrompt.h"

namespace drive {
namespace {

// A check made without a save stops the script with a message instead of answering false. The
// reference is to the live record, so each call sees its current values.
const SharedCode::PlayerInfo& Player() {
    if (!LevelManager::mPlayerInfo) throw Failure("no save game is in use");
    return *LevelManager::mPlayerInfo;
}

// A missing object and an object without a T give the same failure. Callers can therefore use the
// result without a test.
template <class T>
const T& FindWidget(const std::string& name) {
    const engine::Object* object = Session::FindObject(name);
    if (!object || !object->Get<T>()) throw Failure("'" + name + "' is not on the screen");
    return *object->Get<T>();
}

const Command kHub("hub", [](Playback& playback, Words&) { OpenHub(playback.Game()); });

const Command kBuy("buy SHIP SKILL [cap] [COUNT]", [](Playback& playback, Words& words) {
    const auto ship = words.TakeEnum<ShipType>();
    const auto skill = words.TakeEnum<SkillType>();
    const RowButton button = words.TakeIf("cap") ? RowButton::Cap : RowButton::Upgrade;
    // Without a number one purchase is made; a COUNT of 0 or less makes none. Each round is a
    // complete BuySkill call.
    for (int count = words.NextIsNumber() ? words.TakeInt() : 1; count > 0; --count)
        BuySkill(playback.Game(), ship, skill, button);
});

const Command kCategory("category SHIP CATEGORY", [](Playback& playback, Words& words) {
    const auto ship = words.TakeEnum<ShipType>();
    // The ship already sits in a local because C++ leaves the order in which arguments are
    // evaluated open. Two Take calls inside one argument list could swap the words.
    OpenSkillCategory(playback.Game(), ship, words.TakeEnum<SkillCategory>());
});

const Command kRow("row SKILL Upgrade|Cap|Info", [](Playback& playback, Words& words) {
    const auto skill = words.TakeEnum<SkillType>();
    TapSkillRow(playback.Game(), skill, words.TakeEnum<RowButton>());
});

const Command kHelp("help SCREEN", [](Playback& playback, Words& words) {
    OpenHub(playback.Game());
    // Kept in a local because the one word serves twice, as the dialog's first argument and as the
    // key to its help.
    const std::string screen = words.Take();
    HelpDialog::mSelf->Show(screen, InventoryHUD_BG::GetHelpForScreen(screen));
});

// No screen opens these; they are shown as a screen would that had a button for them.
const Command kSpare("spare ExitPrompt|MenuOverlay|PlayerStats|Stats|TiltCalibration",
                     [](Playback& playback, Words& words) {
                         OpenHub(playback.Game());
                         const std::string path = "Hub/Spare/" + words.Take();
                         engine::Object* prefab = engine::LoadTemplate(path);
                         // Checked before the earlier panel is destroyed, so a misspelt name
                         // leaves that panel standing.
                         if (!prefab) throw Failure("there is no " + path);
                         // Being static, this outlives the command: the next `spare` finds the
                         // panel of the previous one and removes it, so that panels do not pile
                         // up. On the first run it is empty.
                         static engine::Handle<engine::Object> last;
                         if (last) engine::Destroy(*last);
                         engine::Object& panel = engine::Instantiate(*prefab);
                         last = &panel;
                         playback.Game().RunFrames();
                         // Each kind of panel has its own way of being opened, picked by the
                         // component it carries. A panel with none of these components stays as it
                         // was instantiated.
                         if (panel.Get<ExitPrompt>()) panel.SetActive(true);
                         if (MenuOverlay* menu = panel.Get<MenuOverlay>()) menu->Initialize();
                         if (StatsOverlay* stats = panel.Get<StatsOverlay>()) stats->Initialize();
                         if (PlayerStats* stats = panel.Get<PlayerStats>()) stats->Initialize();
                     });

const Command kAsk("ask QUESTION", [](Playback& playback, Words& words) {
    OpenHub(playback.Game());
    // No data goes with the question here, whereas `show prompt` passes the question along a
    // second time to have it in the report.
    ConfirmationPrompt::mSelf->Show(words.Take(), {});
});

const Condition kChecked("checked NAME", [](Session&, Words& words) {
    return FindWidget<Clickable3DCheckbox>(words.Take()).m_Checked;
});

const Condition kSlider("slider NAME PERCENT", [](Session&, Words& words) {
    // The caption is a child named Value, and the comparison is between texts: if it reads `50%`,
    // then `50` does not match.
    const auto& caption = FindWidget<engine::TextMesh>(words.Take() + "/Value");
    return caption.Text() == words.Take();
});

const Condition kOrder("order WEAPON N", [](Session&, Words& words) {
    const auto weapon = words.TakeEnum<SpecialWeaponType>();
    // Covers has to come first: it turns away a weapon that has no place in the table before the
    // table is indexed with it.
    return PerSpecialWeapon<int>::Covers(weapon) &&
           Player().m_SpecialWeaponButtonOrders[Player().m_ShipType][weapon] == words.TakeInt();
});

const Condition kSkill("skill SHIP SKILL [cap] N", [](Session&, Words& words) {
    const auto ship = words.TakeEnum<ShipType>();
    const auto skill = words.TakeEnum<SkillType>();
    // The word `cap` switches the same comparison from the skills bought to the raised limits.
    // Both tables are indexed by ship, then by skill.
    const auto& grid = words.TakeIf("cap") ? Player().m_ExtendedUpgradeCap : Player().m_WeaponSkills;
    return PerSkill<int>::Covers(skill) && grid[ship][skill] == words.TakeInt();
});

const Condition kPoints("points SKILL_POINTS CAPACITY_POINTS", [](Session&, Words& words) {
    // Both numbers are taken before comparing, since && would skip the second Take whenever the
    // first number differs.
    const int skillPoints = words.TakeInt();
    const int capacityPoints = words.TakeInt();
    return Player().m_AttributePoints == skillPoints && Player().m_CapacityPoints == capacityPoints;
});

}  // namespace
}  // namespace drive
