#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "online/addins/AddInType.h"

class AtlasSprite;
class Clickable3DObject;
namespace engine {
class Renderer;
class TextMesh;
}  // namespace engine

/// One add-in of the catalogue. A permanent one shows as active; a consumable one shows how many are left, and a button
/// that uses one on the live player record.
class AddInsTile : public engine::Component {
public:
    static void Describe(engine::Description<AddInsTile>& type);

    void SetType(AddInType type);
    void UpdateStatus();
    void UseUnmanagedAddin();
    bool IsActiveItem() const;
    bool HasConsumables() const;
    float Price() const;

    AddInType m_AddInType = AddInType::skillpoints_1;
    engine::Handle<engine::Renderer> m_BackgroundMesh;  ///< Its size is the tile's.

private:
    void OnCreate() override;
    void OnStart() override { UpdateStatus(); }
    void m_Button_Use_OnMouseUp();
    void m_Button_Buy_OnMouseUp();

    engine::Handle<engine::TextMesh> m_Title;
    engine::Handle<engine::TextMesh> m_Buy;  ///< The caption of m_Button_Buy, which opens the details.
    engine::Handle<engine::TextMesh> m_StatusText;
    engine::Handle<engine::TextMesh> m_CountText;
    engine::Handle<engine::Object> m_Button_BuyBG;
    engine::Handle<engine::Object> m_Button_UseBG;  ///< m_Button_Use is on or under it, and is hidden with it.
    engine::Handle<Clickable3DObject> m_Button_Buy;
    engine::Handle<Clickable3DObject> m_Button_Use;
    engine::Handle<AtlasSprite> m_AtlasSprite;
    engine::Ref<engine::AudioClip> m_Audio_UseAddin;
    engine::Ref<engine::AudioClip> m_Audio_Error;
};
