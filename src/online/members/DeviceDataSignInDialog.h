#pragma once

#include "engine/scene/Event.h"
#include "online/members/SignInDialog.h"

/// The sign-in of the device screen. It only hands the member on, and leaves the profile alone.
class DeviceDataSignInDialog : public SignInDialog {
public:
    static void Describe(engine::Description<DeviceDataSignInDialog>& type);

    static inline engine::Handle<DeviceDataSignInDialog> mSelf;
    /// With the member's id and name; 0 and none after Back.
    engine::Event<DeviceDataSignInDialog&, int, const std::string&> OnSignInComplete;

private:
    void OnCreate() override;
    std::string_view DescriptionText() const override;
    void RaiseComplete(int userID, const std::string& username) override;
};
