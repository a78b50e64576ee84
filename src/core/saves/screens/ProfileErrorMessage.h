#pragma once

#include "engine/scene/Component.h"

class Clickable3DObject;

namespace engine {
class TextMesh;
}

/// Tells the player what is wrong with a profile's name, and leads back to the name entry.
class ProfileErrorMessage : public engine::Component {
public:
    static void Describe(engine::Description<ProfileErrorMessage>& type);

    void Initialize(std::string_view errorMessage);

    static inline engine::Handle<ProfileErrorMessage> mSelf;

private:
    void OnCreate() override;

    engine::Handle<Clickable3DObject> m_ButtonOk;
    engine::Handle<engine::TextMesh> m_Caption;
};
