#pragma once

#include "engine/scene/Component.h"

/// Messages that a scene binds to something that happens.
struct CallList {
    struct Call {
        static void Describe(engine::Description<Call>& type);

        engine::Handle<engine::Object> to;
        engine::MessageName message;
    };

    static void Describe(engine::Description<CallList>& type);

    void Invoke() const;

    std::vector<Call> calls;
};

/// Binds the click of the button on its object.
class ClickBinding : public engine::Component {
public:
    static void Describe(engine::Description<ClickBinding>& type);

private:
    void OnMouseUp() { m_OnClick.Invoke(); }

    CallList m_OnClick;
};
