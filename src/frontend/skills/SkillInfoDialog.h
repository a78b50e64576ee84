#pragma once

#include "frontend/skills/SkillType.h"
#include "ui/buttons/Clickable3DObject.h"

/// Explains one skill, over the details panel.
class SkillInfoDialog : public engine::Component {
public:
    static void Describe(engine::Description<SkillInfoDialog>& type);

    /// Subscribes to the clicks of a button that lies under the dialog.
    template <class T>
    static void ListenUnlessShowing(T* owner, Clickable3DObject& button, void (T::*handler)()) {
        button.OnMouseUp.Add(owner, [owner, handler] {
            if (!mSelf || !mSelf->Owner().IsActive()) (owner->*handler)();
        });
    }

    void Show(SkillType type);
    void Hide() { Owner().SetActive(false); }

    static inline engine::Handle<SkillInfoDialog> mSelf;

private:
    void OnCreate() override;

    engine::Handle<engine::TextMesh> m_HeaderText;
    engine::Handle<engine::TextMesh> m_BodyText;
    engine::Handle<Clickable3DObject> m_Button_Ok;
};
