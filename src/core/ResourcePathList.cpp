/*
 * Looks up an entry by its index, turns it into a resource path and hands that to the loader for
 * the kind that was asked for.
 */
#include "core/ResourcePathList.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ResourcePathList);

void ResourcePathList::Describe(Description<ResourcePathList>& type) {
    type.Field("m_Resources", &ResourcePathList::m_Resources);
}

void ResourcePathList::OnCreate() {
    mSelf = this;
}

std::string ResourcePathList::GetPathForIndex(ResourceIndex index) const {
    if (Index(index) >= m_Resources.size()) return {};
    const std::string& entry = m_Resources[Index(index)];
    // "Sky\Stars.mat" becomes "Sky/Stars". The cut is at the last dot, so an entry without an
    // ending stays whole unless a folder's name has a dot, where it would be cut instead.
    std::string path = entry.substr(0, entry.rfind('.'));
    std::ranges::replace(path, '\\', '/');
    return path;
}

Object* ResourcePathList::GetObject(ResourceIndex index) {
    return mSelf ? LoadTemplate(mSelf->GetPathForIndex(index)) : nullptr;
}

Ref<Material> ResourcePathList::GetMaterial(ResourceIndex index) {
    return mSelf ? Resources::Load<Material>(mSelf->GetPathForIndex(index)) : nullptr;
}

Ref<Texture> ResourcePathList::GetTexture2D(ResourceIndex index) {
    return mSelf ? Resources::Load<Texture>(mSelf->GetPathForIndex(index)) : nullptr;
}
