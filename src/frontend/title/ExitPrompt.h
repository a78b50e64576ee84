#pragma once

#include "engine/scene/Component.h"

class Clickable3DObject;

/// The question, in the pause, whether to leave the mission. It is shown by activating its object.
class ExitPrompt : public engine::Component {
public:
    static inline engine::Handle<ExitPrompt> mSelf;

    static void Describe(engine::Description<ExitPrompt>& type);

private:
    void OnStart() override;

    engine::Handle<Clickable3DObject> m_Confirm;
    engine::Handle<Clickable3DObject> m_Abort;
};
