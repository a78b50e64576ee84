/*
 * Shows a title and a list of pages, one at a time, with buttons to go on, back or close. Show
 * copies the pages and activates the dialog, and the button handlers move m_PageIndex and have
 * ShowCurrentPage refresh texts and buttons. Hide gives the hub its buttons back.
 */
#include "frontend/hub/HelpDialog.h"

#include <fmt/format.h>

#include "core/Sounds.h"
#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/hub/Screens.h"
#include "ui/text/TypingText.h"

using namespace engine;
using SharedCode::PlayClip;

ENGINE_COMPONENT(HelpDialog);

void HelpDialog::Describe(Description<HelpDialog>& type) {
    type.Required("m_Title", &HelpDialog::m_Title);
    type.Required("m_Caption", &HelpDialog::m_Caption);
    type.Required("m_PageText", &HelpDialog::m_PageText);
    type.Required("m_OkButton", &HelpDialog::m_OkButton);
    type.Required("m_PrevButton", &HelpDialog::m_PrevButton);
    type.Required("m_CloseButton", &HelpDialog::m_CloseButton);
    type.Field("m_PageSwitchingSound", &HelpDialog::m_PageSwitchingSound);
    type.Field("m_OpenDialog", &HelpDialog::m_OpenDialog);
    type.Field("m_CloseDialog", &HelpDialog::m_CloseDialog);
}

void HelpDialog::OnCreate() {
    mSelf = this;
    // As a root, the dialog is active by its own flag alone and not by that of a former parent.
    Owner().SetParent(nullptr);
    m_OkButton->OnMouseUp.Add(this, &HelpDialog::m_OkButton_OnMouseUp);
    m_PrevButton->OnMouseUp.Add(this, &HelpDialog::m_PrevButton_OnMouseUp);
    m_CloseButton->OnMouseUp.Add(this, &HelpDialog::m_CloseButton_OnMouseUp);
}

void HelpDialog::OnStart() {
    m_Caption->SetText("", true);
    m_Title->SetText("");
    Hide();
}

void HelpDialog::Show(std::string_view title, std::span<const std::string_view> pages) {
    // Copied into strings, so the caller's pages need not outlive the call.
    m_Pages.assign(pages.begin(), pages.end());
    m_PageIndex = 0;
    if (InventoryHUD_BG::mSelf) InventoryHUD_BG::mSelf->ToggleClickableButtons(false);
    Owner().SetActive(true);
    m_Title->SetText(title);
    for (Clickable3DObject* button : {m_PrevButton, m_OkButton, m_CloseButton}) button->SetEnabled(true);
    PlayClip(m_OpenDialog);
    ShowCurrentPage();
}

void HelpDialog::Hide() {
    // The hub's buttons are touched only while the hub is active; the call from OnStart passes
    // through here too.
    if (IsAnyScreenActive<InventoryHUD_BG>()) InventoryHUD_BG::mSelf->ToggleClickableButtons(true);
    Owner().SetActive(false);
}

void HelpDialog::ShowCurrentPage() {
    m_PageText->SetText(fmt::format("{} / {}", m_PageIndex + 1, m_Pages.size()));
    // An empty list has no element to index, so the caption is left blank.
    m_Caption->SetText(m_Pages.empty() ? "" : m_Pages[m_PageIndex]);
    m_PrevButton->Owner().SetActive(m_PageIndex > 0);
    // With three pages the button reads "Next" on the first two and "Ok" on the third, where it
    // closes the dialog.
    if (m_OkButton->m_Text) m_OkButton->m_Text->SetText(IsOnLastPage() ? "Ok" : "Next");
}

void HelpDialog::m_OkButton_OnMouseUp() {
    if (IsOnLastPage()) return m_CloseButton_OnMouseUp();
    ++m_PageIndex;
    PlayClip(m_PageSwitchingSound);
    ShowCurrentPage();
}

void HelpDialog::m_PrevButton_OnMouseUp() {
    // The index is unsigned, so going below 0 would wrap round to a huge value.
    if (m_PageIndex > 0) {
        --m_PageIndex;
        PlayClip(m_PageSwitchingSound);
    }
    ShowCurrentPage();
}

void HelpDialog::m_CloseButton_OnMouseUp() {
    PlayClip(m_CloseDialog);
    Hide();
}
