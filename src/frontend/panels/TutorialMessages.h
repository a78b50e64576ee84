#pragma once

#include <string_view>
#include <vector>

#include "core/shared/EnumArray.h"
#include "engine/scene/Component.h"

class Clickable3DObject;
class MeshFadeRecursive;

namespace engine {
class TextMesh;
}

/// The tips of the first mission on Easy, each shown once on a device. Its own object stays active; what is seen is on
/// the children.
class TutorialMessages : public engine::Component {
public:
    /// The stored document holds the names.
    enum class MessageType { None, ShardGoals, PauseMenu_Open };
    enum class OutlineType {
        HUD_ExtraLives,
        HUD_ShardCount,
        HUD_Multiplier,
        HUD_SkillPoints,
        HUD_PauseButton,
        HUD_SpecialWeapon,
        INV_SkillPoints,
        INV_SkillButton,
        INV_ForceNova,
        INV_UpgradeSkill,
        INV_ApplyUpgrade
    };

    static constexpr std::string_view mTutorialKey = "tutorials";
    static constexpr std::string_view mXmlPrefix = "MessageType_";
    static constexpr int m_TipCount = 2;

    static inline engine::Handle<TutorialMessages> mSelf;

    static void Describe(engine::Description<TutorialMessages>& type);

    /// Asks for a tip. False when there is no panel, or the player has seen it.
    static bool PlayMessageIfIncomplete(MessageType msgType);
    /// From the request until the tip is dismissed.
    static bool IsVisible() { return mSelf && mSelf->m_CurrentMessage != MessageType::None; }
    static std::string_view GetTutorialMessage(MessageType type);
    static std::string_view GetTutorialTitle(MessageType type);

    void CompleteTutorialMessage(MessageType type);
    bool IsTutorialMessageCompleted(MessageType type) const;
    void ShowOutline(OutlineType outline);
    /// Pauses the game.
    void Show();
    void Hide();
    void ToggleChildren(bool show);
    void LoadFromDisk();
    void SaveToDisk() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Request(MessageType type);
    void m_Button_Ok_OnMouseUp();

    engine::Handle<engine::Object> m_OutlineRoot;
    std::vector<engine::Handle<engine::Object>> m_OutlineBoxes;  ///< By OutlineType; one that no tip uses may be null.
    engine::Handle<engine::TextMesh> m_TextMesh_Heading;
    engine::Handle<engine::TextMesh> m_TextMesh_Details;
    engine::Handle<engine::TextMesh> m_TextMesh_TipNumber;
    engine::Handle<Clickable3DObject> m_Button_Ok;
    float m_MinTipGap = 2.f;  ///< Seconds from hiding one tip to showing the next.
    // For the development editor only.
    bool m_Debugging = false;
    MessageType m_DebugMessageType = MessageType::None;

    engine::Handle<MeshFadeRecursive> m_MeshFadeRecursive;
    EnumArray<MessageType, int, m_TipCount + 1> m_TutorialsCompleted{};
    MessageType m_CurrentMessage = MessageType::None;
    int m_TipShown = 0;
    bool m_IsShowing = false;
    bool m_SaveOnDestroy = false;
    float m_LastPress = 0.f;
    float m_LastTipHidden = 0.f;
};
