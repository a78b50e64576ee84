/*
 * Queues, shows and remembers tutorial tips. PlayMessageIfIncomplete requests a tip, which fills
 * in the texts and sets m_CurrentMessage; OnFrame opens the panel once enough time has passed
 * since the last one was hidden. The Ok button marks the tip as completed and either moves on to
 * the follow-up tip or hides the panel. Completed tips are loaded in OnCreate and written back in
 * OnDestroy, if one was completed in between.
 */
#include "frontend/panels/TutorialMessages.h"

#include <fmt/core.h>

#include "core/saves/SaveSlots.h"
#include "core/shared/Prefs.h"
#include "core/shared/XmlHelpers.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PauseButton.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/fades/MeshFadeRecursive.h"

using namespace engine;
using MessageType = TutorialMessages::MessageType;

ENGINE_COMPONENT(TutorialMessages);

namespace {

struct Tip {
    std::string_view title;
    std::string_view text;
};

// One more than the tip count, because None takes the first place.
constexpr auto kMessageTypes = kEnumValues<MessageType, TutorialMessages::m_TipCount + 1>;

// In MessageType order, with an empty entry for None. Lines are broken by hand to fit the panel.
constexpr EnumArray<MessageType, Tip, kMessageTypes.size()> kTips{{{
    {},
    {"Shard Goals",
     "Congratulations, you've just accomplished your first shard goal!\n\n"
     "Each time you collect enough energy shards to reach your current\n"
     "goal you are awarded a skill point which can be used to upgrade\n"
     "your ship.\n\n"
     "Skill points are applied in the \"Skills\" page of the Ship Config\n"
     "and Pause menus."},
    {"Ship Config",
     "You can configure your Ship at any time through the\n"
     "pause menu.\n\n"
     "Press the pause button int he top right corner to\n"
     "open the pause menu."},
}}};

constexpr float kPressGap = 0.5f;  ///< Keeps a double tap from dismissing two tips.

// ShardGoals is stored as "MessageType_ShardGoals", so renaming an enumerator loses the progress
// saved under its old name.
std::string ElementName(MessageType type) {
    return fmt::format("{}{}", TutorialMessages::mXmlPrefix, EnumName(type));
}

}  // namespace

void TutorialMessages::Describe(Description<TutorialMessages>& type) {
    type.Needs<MeshFadeRecursive>();
    type.Required("m_OutlineRoot", &TutorialMessages::m_OutlineRoot);
    type.Field("m_OutlineBoxes", &TutorialMessages::m_OutlineBoxes);
    type.Required("m_TextMesh_Heading", &TutorialMessages::m_TextMesh_Heading);
    type.Required("m_TextMesh_Details", &TutorialMessages::m_TextMesh_Details);
    type.Required("m_TextMesh_TipNumber", &TutorialMessages::m_TextMesh_TipNumber);
    type.Required("m_Button_Ok", &TutorialMessages::m_Button_Ok);
    type.Field("m_MinTipGap", &TutorialMessages::m_MinTipGap);
    type.Field("m_Debugging", &TutorialMessages::m_Debugging);
    type.Field("m_DebugMessageType", &TutorialMessages::m_DebugMessageType);
}

std::string_view TutorialMessages::GetTutorialMessage(MessageType type) {
    return kTips[type].text;
}

std::string_view TutorialMessages::GetTutorialTitle(MessageType type) {
    return kTips[type].title;
}

void TutorialMessages::OnCreate() {
    mSelf = this;
    m_Button_Ok->OnMouseUp.Add(this, &TutorialMessages::m_Button_Ok_OnMouseUp);
    m_MeshFadeRecursive = Owner().Get<MeshFadeRecursive>();
    // Once detached, the outlines are no longer reached by ToggleChildren, and OnDestroy has to
    // destroy them separately.
    m_OutlineRoot->SetParent(nullptr);
    LoadFromDisk();
}

void TutorialMessages::OnStart() {
    MeshFadeRecursive::Renderers faded = m_MeshFadeRecursive->FadeRenderers();
    // Leaves the outline renderers out of the panel's fade.
    std::erase_if(faded, [this](Renderer* renderer) { return renderer->Owner().IsUnder(*m_OutlineRoot); });
    m_MeshFadeRecursive->InitializeFromRenderers(faded);
    // Also drops a tip requested before this point, and starts the gap that the first tip has to
    // wait for.
    Hide();
    // Must stay last, since the panel is gone afterwards. OnDestroy takes the outlines with it.
    if (MissionSpawnManager::mCurrentMission > 1) DestroyNow(Owner());
}

void TutorialMessages::OnFrame() {
    // With a gap of 2 s, a panel hidden at 10 s does not open before 12 s, however early the tip
    // was requested.
    if (!m_IsShowing && IsVisible() && Time::Passed(Time::Now(), m_LastTipHidden + m_MinTipGap)) Show();
}

void TutorialMessages::OnDestroy() {
    if (m_SaveOnDestroy) SaveToDisk();
    if (m_OutlineRoot) DestroyNow(*m_OutlineRoot);
}

bool TutorialMessages::PlayMessageIfIncomplete(MessageType msgType) {
    if (!mSelf || mSelf->IsTutorialMessageCompleted(msgType)) return false;
    mSelf->Request(msgType);
    return true;
}

void TutorialMessages::Request(MessageType type) {
    // Replaces a tip that is still waiting or on screen; there is no queue behind it.
    m_CurrentMessage = type;
    m_TextMesh_Heading->SetText(fmt::format("Tutorial Tip: {}", GetTutorialTitle(type)));
    m_TextMesh_Details->SetText(GetTutorialMessage(type));
    // m_TipShown counts completed tips, so the first one reads "Tip 1 of 2".
    m_TextMesh_TipNumber->SetText(fmt::format("Tip {} of {}", m_TipShown + 1, m_TipCount));
    if (type == MessageType::PauseMenu_Open) ShowOutline(OutlineType::HUD_PauseButton);
}

bool TutorialMessages::IsTutorialMessageCompleted(MessageType type) const {
    if (Settings::IsDevelopmentEditor() && type == m_DebugMessageType) return false;
    // Any difficulty but Easy counts as completed, which keeps all tips from being requested
    // there.
    return SaveSlots::mCurrentDifficulty != Difficulty::Easy || m_TutorialsCompleted[type] == 1;
}

void TutorialMessages::CompleteTutorialMessage(MessageType type) {
    m_TutorialsCompleted[type] = 1;
    m_SaveOnDestroy = true;
    ++m_TipShown;
}

void TutorialMessages::ShowOutline(OutlineType outline) {
    // The list comes from the scene and may be shorter than OutlineType.
    if (Index(outline) < m_OutlineBoxes.size() && m_OutlineBoxes[Index(outline)])
        m_OutlineBoxes[Index(outline)]->SetActive(true);
}

void TutorialMessages::Show() {
    m_IsShowing = true;
    // First, since a button takes its own colours when it is enabled.
    ToggleChildren(true);
    m_MeshFadeRecursive->StartFadeIn(2.f);
    PauseButton::mGamePaused = true;
}

void TutorialMessages::Hide() {
    m_CurrentMessage = MessageType::None;
    m_IsShowing = false;
    ToggleChildren(false);
    for (Object* box : m_OutlineBoxes)
        if (box) box->SetActive(false);
    m_LastTipHidden = Time::Now();
}

void TutorialMessages::ToggleChildren(bool show) {
    // Only the children are switched, because this object has to stay active for OnFrame to open
    // the next tip.
    for (Object* child : Owner().Children()) child->SetActive(show);
}

void TutorialMessages::m_Button_Ok_OnMouseUp() {
    PauseButton::mGamePaused = false;
    if (!Time::Passed(Time::Now(), m_LastPress + kPressGap)) return;
    // Has to come before the follow-up request below, which overwrites m_CurrentMessage.
    CompleteTutorialMessage(m_CurrentMessage);
    // Only an accepted press restarts the gap, so repeated taps do not prolong it.
    m_LastPress = Time::Now();
    // After the shard tip the pause menu tip is requested in the open panel, so Hide is skipped
    // and no gap applies. If that tip was completed before, the request returns false and the
    // panel closes.
    if (m_CurrentMessage != MessageType::ShardGoals || !PlayMessageIfIncomplete(MessageType::PauseMenu_Open)) Hide();
}

void TutorialMessages::LoadFromDisk() {
    if (Settings::IsDevelopmentEditor() && m_Debugging) Prefs().DeleteKey(mTutorialKey);
    const XmlNode root = XmlNode::Parse(SharedCode::Prefs_ReadXml(mTutorialKey, "<tutorials/>"));
    for (const MessageType type : kMessageTypes) {
        m_TutorialsCompleted[type] = SharedCode::GetNodeValue_Int(root.Child(ElementName(type)));
        // Adds to m_TipShown without resetting it, so loading a second time would count the same
        // tips twice.
        if (m_TutorialsCompleted[type] == 1) ++m_TipShown;
    }
}

void TutorialMessages::SaveToDisk() const {
    // Builds the whole document anew from m_TutorialsCompleted, replacing what was stored.
    const XmlNode root = XmlNode::NewDocument("tutorials");
    for (const MessageType type : kMessageTypes)
        SharedCode::SetNodeValue(root, ElementName(type), m_TutorialsCompleted[type]);
    SharedCode::Prefs_WriteString(mTutorialKey, root.OuterXml());
}
