#pragma once

#include "engine/scene/Component.h"

class Clickable3DObject;

namespace engine {
class TextMesh;
}

/// The panel of the profile screen on which a name is typed. The screen itself reads the keys, of either keyboard.
class InputScreen : public engine::Component {
public:
    static void Describe(engine::Description<InputScreen>& type);

    static inline engine::Handle<InputScreen> mSelf;

    engine::Handle<engine::TextMesh> m_TextMesh;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<Clickable3DObject> m_ButtonOk;
    engine::Handle<Clickable3DObject> m_ButtonCancel;
    engine::Handle<Clickable3DObject> m_TextInput;
};
