#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Clickable3DObject;
class ConfirmationPrompt;
class DeviceDataRow;
class DeviceDataSignInDialog;
class Prompt;
namespace engine {
class TextMesh;
}

/// The screen on which a member registers this device, or restores the saves of another one. It remembers its member
/// in a document of its own, apart from the one who is signed in to the leaderboard.
class ScreenDeviceData : public engine::Component {
public:
    static constexpr std::string_view PrefsKey = "DeviceData";

    static void Describe(engine::Description<ScreenDeviceData>& type);

    static void SetRootAttribute(std::string_view attribName, std::string_view value);
    static std::string GetRootAttribute(std::string_view attribName, std::string_view defaultValue);
    static int UserAccountID();

    void SignInComplete(int userID, const std::string& userName);
    void SignOutUser();
    /// An empty text clears the list; a reply without any device leaves it as it is.
    void LoadDevices(std::string_view xml);
    void ShowFailedMessage(std::string_view message);

    static inline engine::Handle<ScreenDeviceData> mSelf;
    static inline std::string mReturnToScene;  ///< Where Back leads.

private:
    static constexpr int m_maxDevices = 5;
    static constexpr float ySpacing = 0.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    /// Stores the member, or nobody, and shows it.
    void SetMember(int userID, const std::string& userName);
    void RequestDevices() const;
    void DestroyRows();
    void ShowStatus(std::string_view status, engine::Color color);

    void m_Button_SignIn_OnMouseUp();
    void m_Button_RegisterDevice_OnMouseUp();
    void m_Button_Back_OnMouseUp();
    void mSelf_OnResponse(Prompt& prompt, bool cancelled);
    void mSelf_OnCheckMemberDeviceIDComplete(int memberDeviceID);
    void mSelf_OnGetMemberDevicesComplete(const std::string& reply);

    engine::Handle<DeviceDataSignInDialog> m_SignInDialogPrefab;
    engine::Handle<ConfirmationPrompt> m_ConfirmationPromptPrefab;
    engine::Handle<DeviceDataRow> m_DatarowPrefab;  ///< Stands where the first row goes.
    engine::Handle<Clickable3DObject> m_Button_SignIn;
    engine::Handle<Clickable3DObject> m_Button_RegisterDevice;
    engine::Handle<Clickable3DObject> m_Button_Back;
    engine::Handle<engine::TextMesh> m_RestoreStatus;
    engine::Handle<engine::TextMesh> m_Message;
    engine::Handle<engine::Object> m_SignInMessage;
    engine::Handle<engine::Object> m_ErrorMessage;

    std::vector<engine::Handle<DeviceDataRow>> m_DeviceDataRows;
    int m_UserAccountID = 0;
};
