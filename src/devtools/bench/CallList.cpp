/*
 * Lets scene data bind a list of messages to a click: OnMouseUp invokes the list, which sends each
 * message to its object in the listed order.
 */
#include "devtools/bench/CallList.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ClickBinding);

void CallList::Call::Describe(Description<Call>& type) {
    type.Required("to", &Call::to);
    type.Required("message", &Call::message);
}

void CallList::Describe(Description<CallList>& type) {
    type.Field("calls", &CallList::calls);
}

void CallList::Invoke() const {
    // A call whose object is empty is skipped.
    for (const Call& call : calls)
        if (call.to) call.to->SendMessage(call.message.name);
}

void ClickBinding::Describe(Description<ClickBinding>& type) {
    type.Field("m_OnClick", &ClickBinding::m_OnClick);
    type.Method("OnMouseUp", &ClickBinding::OnMouseUp);
}
