#pragma once

#include "ui/buttons/Clickable3DObject.h"

/// A message with an OK button, which closes it as soon as it is pressed.
class ErrorMessageDialog : public engine::Component {
public:
    static void Describe(engine::Description<ErrorMessageDialog>& type);

    void Show(std::string_view errorMessage);

private:
    void OnCreate() override;

    engine::Handle<Clickable3DObject> m_ButtonOk;
    engine::Handle<engine::TextMesh> m_Caption;
};
