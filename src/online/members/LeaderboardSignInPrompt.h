#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/fades/FadeState.h"

class Clickable3DObject;
class LeaderBoardSignIn;
class MeshFadeRecursive;
class TypingText;

/// An invitation to the leaderboard that fades in and is typed out. Both of its buttons only close it.
class LeaderboardSignInPrompt : public engine::Component {
public:
    static void Describe(engine::Description<LeaderboardSignInPrompt>& type);

    /// With a duration of 0 it stays until a button is pressed.
    void Show(std::string message, engine::Color color, float duration);
    void ShowPrompt();
    void Hide() { Owner().SetActive(false); }
    void ResetText();
    /// Shows or hides the message alone.
    void Toggle(bool show);

    static inline engine::Handle<LeaderboardSignInPrompt> mSelf;

private:
    void OnCreate() override;
    void OnStart() override { Hide(); }
    void OnFrame() override;
    void m_MeshFadeRecursive_OnFadeComplete(FadeState fade);

    engine::Handle<TypingText> m_MessageText;
    engine::Handle<Clickable3DObject> m_Button_SignIn;
    engine::Handle<Clickable3DObject> m_Button_NoThanks;
    engine::Handle<LeaderBoardSignIn> m_DialogPrefab;  ///< For a scene that has no sign-in dialog.

    engine::Handle<MeshFadeRecursive> m_MeshFadeRecursive;
    std::string m_Message;
    float m_StartTime = 0.f;
    float m_DisplayDuration = 0.f;
};
