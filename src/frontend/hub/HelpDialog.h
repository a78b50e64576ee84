/*
 * Declares a dialog that keeps its own copy of the pages and an index into them, from which the
 * texts and the buttons' state follow.
 */
#pragma once

#include <span>

#include "ui/buttons/Clickable3DObject.h"

class TypingText;

/// Types out pages of help over the hub, whose buttons are off meanwhile. It leaves the hub's tree when it is created.
class HelpDialog : public engine::Component {
public:
    static void Describe(engine::Description<HelpDialog>& type);

    void Show(std::string_view title, std::span<const std::string_view> pages);
    void Hide();
    void ShowCurrentPage();

    // Set in OnCreate, so it is empty until the dialog's object has first been activated.
    static inline engine::Handle<HelpDialog> mSelf;

private:
    void OnCreate() override;
    void OnStart() override;

    // Adding 1 to the index, rather than taking 1 from the size, keeps an empty list from wrapping
    // round; it counts as being on the last page.
    bool IsOnLastPage() const { return m_PageIndex + 1 >= m_Pages.size(); }
    void m_OkButton_OnMouseUp();
    void m_PrevButton_OnMouseUp();
    void m_CloseButton_OnMouseUp();

    engine::Handle<engine::TextMesh> m_Title;
    engine::Handle<TypingText> m_Caption;
    engine::Handle<engine::TextMesh> m_PageText;
    engine::Handle<Clickable3DObject> m_OkButton;
    engine::Handle<Clickable3DObject> m_PrevButton;
    engine::Handle<Clickable3DObject> m_CloseButton;
    engine::Ref<engine::AudioClip> m_PageSwitchingSound;
    engine::Ref<engine::AudioClip> m_OpenDialog;
    engine::Ref<engine::AudioClip> m_CloseDialog;

    std::vector<std::string> m_Pages;
    // Counts from 0, while the page number on screen is one higher.
    std::size_t m_PageIndex = 0;
};
