#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Clickable3DObject;
namespace engine {
class TextMesh;
}

/// One of a member's registered devices, with the button that brings its saves onto this one.
class DeviceDataRow : public engine::Component {
public:
    static void Describe(engine::Description<DeviceDataRow>& type);

    void Show(int memberDeviceID, std::string_view model, std::string_view updated, bool hasData, int installID);

private:
    void OnCreate() override;
    void m_Button_Restore_OnMouseUp();

    engine::Handle<Clickable3DObject> m_Button_Restore;
    engine::Handle<engine::TextMesh> m_DeviceModel;
    engine::Handle<engine::TextMesh> m_LastUpdated;

    int m_MemberDeviceID = 0;
};
