#pragma once

#include <string>
#include <vector>

#include "core/saves/ScoreFilter.h"
#include "engine/platform/Xml.h"
#include "engine/scene/Component.h"

class Clickable3DObject;
class InputScreen;

namespace engine {
class TextMesh;
}

/// The device's one profile, with the member who is signed in. The component (screens/ProfilesScreen.cpp) is a screen
/// that lists profiles by name; choosing, naming and deleting one there change nothing.
class Profiles : public engine::Component {
public:
    static std::string_view PrefsKey();
    static bool DataExists();
    /// The profile in a fresh copy of the document, created if need be. Store a change with ProfileDocument::Store.
    static engine::XmlNode GetProfile();
    static engine::XmlNode GetNodeForProfile(const engine::XmlNode& document, std::string_view profileName);
    static bool ProfileExists(std::string_view profileName);

    static void SignInUserID(int userID, std::string_view userName);
    static void SignOutUser();
    static int GetUserID();
    static std::string GetUserName();
    /// True when a member is signed in.
    static bool GetUserIDs(int& userID, std::string& userName);

    static ScoreFilter GetScoreFilter();
    static void SetScoreFilter(ScoreFilter scoreFilter);

    static void SetProfileAttribute(std::string_view attribName, std::string_view value);
    /// A missing attribute reads as empty, or 0. The default is for a missing profile only.
    static std::string GetProfileAttribute(std::string_view attribName, std::string_view defaultValue);
    static int GetProfileAttribute_Int(std::string_view attribName, int defaultValue);
    /// Does nothing while no document is stored.
    static void SetRootAttribute(std::string_view attribName, std::string_view value);
    static std::string GetRootAttribute(std::string_view attribName, std::string_view defaultValue);

    static void Describe(engine::Description<Profiles>& type);
    static bool IsCharIgnored(std::string_view character);

    /// Shows the name entry in place of the list.
    void ShowInput(bool show);
    void LoadProfileButtons();
    void ShowList();
    void ShowDeleteConfirmationPrompt(const std::string& profileName);
    void ShowErrorMessage(const std::string& message);
    /// The typed name without the ignored characters.
    std::string GetTypeProfileName() const;
    bool IgnoreInput() const;

    static inline engine::Handle<Profiles> mSelf;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void HideAll();
    void Type(const std::string& character);

    std::vector<engine::Handle<Clickable3DObject>> m_ProfileButtons;
    std::vector<engine::Handle<Clickable3DObject>> m_DeleteButtons;  ///< One for each profile button.
    engine::Handle<engine::TextMesh> m_Heading;
    engine::Handle<engine::TextMesh> m_Version;
    engine::Handle<engine::TextMesh> m_IID;
    engine::Handle<InputScreen> m_InputScreen;
    engine::Handle<engine::Object> m_TickerTapePrefab;
    engine::Handle<Clickable3DObject> m_ExitButton;
    engine::Handle<Clickable3DObject> m_RestoreButton;
    float m_InputDelayStart = 0.f;
    float m_InputDelayDuration = 1.f;
};
