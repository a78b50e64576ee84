/*
 * Keeps a renderer's materials and the list of running renderers. Shared materials come from the
 * data or a setter, with the default loaded when there are none. Own copies are cloned from them
 * on first request and are drawn in their place. A colour override tints the shared materials
 * without cloning, and is written into the copies once they are made.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Description.h"

namespace engine {

void Renderer::Describe(Description<Renderer>& type) {
    type.Field("material", &Renderer::m_Shared);
    type.Field("color", &Renderer::m_Color);
}

Renderer::MaterialList Renderer::MaterialList::Read(const DataNode& node) {
    MaterialList list;
    if (node.IsList()) {
        Field<std::vector<Ref<Material>>>::Read(node, list.items, nullptr);
    } else {
        Field<Ref<Material>>::Read(node, list.items.emplace_back(), nullptr);
    }
    // A list of nothing but nulls ends up empty, so SharedMaterials falls back on the default.
    std::erase(list.items, nullptr);
    return list;
}

const std::vector<Ref<Material>>& Renderer::SharedMaterials() const {
    if (m_Shared.items.empty()) {
        Ref<Material> material = Resources::Load<Material>(DefaultMaterial());
        if (!material) Resources::Require(DefaultMaterial(), ".material.yaml");
        m_Shared.items.push_back(std::move(material));
    }
    return m_Shared.items;
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    m_Shared.items.clear();
    if (material) m_Shared.items.push_back(std::move(material));
    m_Own.clear();
    m_Color.reset();
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    // Also drops the own copies and the colour, which belonged to the former materials.
    SetSharedMaterial(nullptr);
    std::erase(materials, nullptr);
    m_Shared.items = std::move(materials);
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    if (!m_Own.empty()) return m_Own;
    for (const Ref<Material>& shared : SharedMaterials()) {
        m_Own.push_back(shared->Clone());
        if (m_Color) m_Own.back()->SetColor(*m_Color);
    }
    return m_Own;
}

Color Renderer::DrawnColor(std::size_t material) const {
    // Once there are own copies the override is already in them, and a later SetColor on a copy
    // must win over it.
    return m_Own.empty() && m_Color ? *m_Color : DrawnMaterials().at(material)->GetColor();
}

void Renderer::OnEnable() {
    // Now, so that the first frame in which the renderer comes into view need not.
    SharedMaterials();
    m_PlaceInRunning = mRunning.size();
    mRunning.push_back(this);
}

void Renderer::OnDisable() {
    // The last renderer takes the vacated place, so nothing is searched or shifted: with three
    // running and this one at 0, number 2 moves to 0. If this one is the last, it merely
    // overwrites itself.
    mRunning.back()->m_PlaceInRunning = m_PlaceInRunning;
    mRunning[m_PlaceInRunning] = mRunning.back();
    mRunning.pop_back();
}

}  // namespace engine
