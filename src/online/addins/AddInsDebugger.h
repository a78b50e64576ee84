#pragma once

#include <string>

#include "engine/gui/GuiStyle.h"
#include "engine/scene/Component.h"

/// Shows the journal of the add-ins over the game, in a debug build only.
class AddInsDebugger : public engine::Component {
public:
    static void Describe(engine::Description<AddInsDebugger>& type);

    static void Log(std::string_view message);

    static inline engine::Handle<AddInsDebugger> mSelf;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnGui() override;

    engine::GuiStyle m_TextStyle;
    std::string m_Log;
};
