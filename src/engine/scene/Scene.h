#pragma once

#include <concepts>

#include "engine/scene/Component.h"

/// What components do with the running scene: make, find and destroy objects, and ask for the next scene.
namespace engine {

/// An empty, active object without a parent.
Object& CreateObject(std::string name);

/// The template at a resource path, or null. Templates are loaded once and stay.
Object* LoadTemplate(std::string_view path);

/// Copies a template or a live object with its children. The copy has no parent, references inside it point into it,
/// and its create and enable callbacks have run when this returns.
Object& Instantiate(const Object& original);
Object& Instantiate(const Object& original, Vec3 position, Quat rotation);

namespace detail {
Component& InstantiateComponent(const Component& original, Vec3 position, Quat rotation);
}

/// Copies the component's object, and gives the component's counterpart on the copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vec3 position, Quat rotation) {
    return static_cast<T&>(detail::InstantiateComponent(original, position, rotation));
}
template <std::derived_from<Component> T>
T& Instantiate(const T& original) {
    return Instantiate(original, original.Owner().LocalPosition(), original.Owner().LocalRotation());
}

/// At the end of the frame, or of the first frame after `delay` seconds.
void Destroy(Object& object, float delay = 0.f);
void Destroy(Component& component);
/// At once; the memory still lasts to the end of the frame.
void DestroyNow(Object& object);
void DestroyNow(Component& component);

/// Lets the object's root, and what is under it, live through scene loads.
void KeepAcrossScenes(Object& object);
/// Loads "Scenes/<name>" at the end of the frame, and then releases the resources that are no longer used.
void LoadScene(std::string name);
const std::string& SceneName();

/// Every object that is not a template, inactive ones too, in order of creation.
const std::vector<std::unique_ptr<Object>>& AllObjects();

/// Searches of the scene find active objects, in order of creation. They walk all of it: keep them out of steps.
Object* FindByName(std::string_view name);
Object* FindByTag(std::string_view tag);

template <class T>
T* FindFirst() {
    for (const auto& object : AllObjects())
        if (T* found = object->IsActive() ? object->template Get<T>() : nullptr) return found;
    return nullptr;
}

template <class T>
std::vector<Handle<T>> FindAll() {
    std::vector<Handle<T>> all;
    for (const auto& object : AllObjects())
        if (object->IsActive()) object->AppendOwn(all);
    return all;
}

}  // namespace engine
