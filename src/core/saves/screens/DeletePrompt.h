#pragma once

#include <string>

#include "engine/scene/Component.h"

class Clickable3DObject;

namespace engine {
class TextMesh;
}

/// Asks whether something is really to be deleted. Its buttons act as soon as they are pressed.
class DeletePrompt : public engine::Component {
public:
    static void Describe(engine::Description<DeletePrompt>& type);

protected:
    void OnCreate() override;
    void Ask(std::string_view name);

private:
    /// The prompt is hidden by then.
    virtual void OnAnswer(bool confirmed) = 0;

    engine::Handle<Clickable3DObject> m_ButtonYes;
    engine::Handle<Clickable3DObject> m_ButtonCancel;
    engine::Handle<engine::TextMesh> m_Caption;
};
