#pragma once

#include <string_view>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

/// Copies a template that was looked up by name and gives the copy's T. A template that is missing, or has no T, is a
/// fault of the data: it is logged under `name`, and the result is null.
template <class T>
T* InstantiateTemplate(const engine::Object* prefab, std::string_view name) {
    const T* original = prefab ? prefab->Get<T>() : nullptr;
    if (original) return &engine::Instantiate(*original);
    engine::Log::Error("There is no usable template for {}", name);
    return nullptr;
}
