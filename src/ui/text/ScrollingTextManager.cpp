#include "ui/text/ScrollingTextManager.h"

#include <algorithm>

#include "engine/scene/Description.h"
#include "ui/text/ScrollingText.h"

using namespace engine;

ENGINE_COMPONENT(ScrollingTextManager);

void ScrollingTextManager::Describe(Description<ScrollingTextManager>& type) {
    type.Field("m_MaxScrollingText", &ScrollingTextManager::m_MaxScrollingText);
    type.Required("m_ScrollingTextPrefab", &ScrollingTextManager::m_ScrollingTextPrefab);
    type.Required("m_ColorMaterials", &ScrollingTextManager::m_ColorMaterials);
}

void ScrollingTextManager::OnCreate() {
    mSelf = this;
    m_ScrollingText.clear();
    for (int i = 0; i < m_MaxScrollingText; ++i) m_ScrollingText.push_back(&Instantiate(*m_ScrollingTextPrefab));
}

void ScrollingTextManager::OnDestroy() {
    if (mSelf == this) m_ScrollingText.clear();
}

ScrollingText* ScrollingTextManager::GetAvailableScrollingText() {
    for (ScrollingText* text : m_ScrollingText) {
        if (!text || text->IsActive()) continue;
        text->Show();
        return text;
    }
    return nullptr;
}

Ref<Material> ScrollingTextManager::GetMaterialForColor(MaterialColor color) {
    return mSelf ? mSelf->m_ColorMaterials[Index(color)] : nullptr;
}

int ScrollingTextManager::CountActiveScrollingTextForCaption(std::string_view caption) {
    return static_cast<int>(std::ranges::count_if(m_ScrollingText, [caption](const ScrollingText* text) {
        return text && text->IsActive() && text->Caption() == caption;
    }));
}

void ScrollingTextManager::HideActiveScrollingText() {
    for (ScrollingText* text : m_ScrollingText)
        if (text && text->IsActive()) text->Hide();
}

void ScrollingTextManager::HideActiveScrollingTextForCaption(std::string_view caption) {
    for (ScrollingText* text : m_ScrollingText)
        if (text && text->IsActive() && text->Caption() == caption) text->Hide();
}
