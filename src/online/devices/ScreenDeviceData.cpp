#include "online/devices/ScreenDeviceData.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ScreenDeviceData);

void ScreenDeviceData::Describe(Description<ScreenDeviceData>& type) {
    type.Required("m_ErrorMessage", &ScreenDeviceData::m_ErrorMessage);
}

void ScreenDeviceData::OnCreate() {
    mSelf = this;
}

void ScreenDeviceData::ShowFailedMessage(std::string_view message) {
    m_ErrorMessage->SetActive(true);
    if (TextMesh* text = m_ErrorMessage->GetInChildren<TextMesh>()) text->SetText(message);
}
