#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The screen on which a member registers this device, or restores the saves of another one.
class ScreenDeviceData : public engine::Component {
public:
    static void Describe(engine::Description<ScreenDeviceData>& type);

    void ShowFailedMessage(std::string_view message);

    static inline engine::Handle<ScreenDeviceData> mSelf;
    static inline std::string mReturnToScene;  ///< Where Back leads.

private:
    void OnCreate() override;

    engine::Handle<engine::Object> m_ErrorMessage;
};
