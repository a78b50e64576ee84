#include "online/members/DeviceDataSignInDialog.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(DeviceDataSignInDialog);

void DeviceDataSignInDialog::Describe(Description<DeviceDataSignInDialog>& type) {
    type.Base<SignInDialog>();
}

void DeviceDataSignInDialog::OnCreate() {
    mSelf = this;
    SignInDialog::OnCreate();
}

std::string_view DeviceDataSignInDialog::DescriptionText() const {
    return "In order to register or restore a device you must sign in.\n"
           "Enter your Tarnwick member name and password\n"
           "below or click \"Join\" to create an account.";
}

void DeviceDataSignInDialog::RaiseComplete(int userID, const std::string& username) {
    OnSignInComplete.Raise(*this, userID, username);
}
