#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class ScrollingText;

/// The scene's pool of floating captions.
class ScrollingTextManager : public engine::Component {
public:
    enum class MaterialColor { White, Red, Green, Yellow, Cyan };

    static void Describe(engine::Description<ScrollingTextManager>& type);

    static inline engine::Handle<ScrollingTextManager> mSelf;

    /// The first free caption, activated; null when all are busy. It stays free until it is shown.
    static ScrollingText* GetAvailableScrollingText();
    static engine::Ref<engine::Material> GetMaterialForColor(MaterialColor color);
    static int CountActiveScrollingTextForCaption(std::string_view caption);
    static void HideActiveScrollingText();
    static void HideActiveScrollingTextForCaption(std::string_view caption);

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline std::vector<engine::Handle<ScrollingText>> m_ScrollingText;

    int m_MaxScrollingText = 15;
    engine::Handle<ScrollingText> m_ScrollingTextPrefab;
    std::array<engine::Ref<engine::Material>, 5> m_ColorMaterials;  ///< By MaterialColor.
};
