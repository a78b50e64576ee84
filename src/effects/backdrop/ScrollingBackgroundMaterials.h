#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Keeps lists of backdrop materials loaded for as long as its scene lasts.
class ScrollingBackgroundMaterials : public engine::Component {
public:
    static void Describe(engine::Description<ScrollingBackgroundMaterials>& type);

    std::vector<engine::Ref<engine::Material>> m_Diffuse;
    std::vector<engine::Ref<engine::Material>> m_Additive;
    std::vector<engine::Ref<engine::Material>> m_Transparent;
};
