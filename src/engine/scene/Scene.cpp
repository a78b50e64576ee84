/*
 * Lets components act on the current World through free functions. Creating and copying keep one
 * order: the tree is built, adopted by the World, given its name or pose, and only then handed to
 * SyncActive, so that callbacks meet a finished object. Destruction, template loading and scene
 * changes are passed straight on, while the searches by name and tag walk the World's list of
 * objects until the first match.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The copy has no parent, so the local pose set here is its world pose too. Activation is left to
// the caller, who may still need to look something up first.
Object& CopyAt(const Object& original, Vec3 position, Quat rotation) {
    Object& copy = World::Current().Adopt(TreeBuilder::Copy(original));
    copy.SetLocalPosition(position);
    copy.SetLocalRotation(rotation);
    return copy;
}

template <class Matches>
Object* FindActive(Matches matches) {
    for (const auto& object : AllObjects())
        if (object->IsActive() && matches(*object)) return object.get();
    return nullptr;
}

}  // namespace

Object& CreateObject(std::string name) {
    ObjectTree tree;
    tree.push_back(std::make_unique<Object>());
    Object& object = World::Current().Adopt(std::move(tree));
    object.SetName(std::move(name));
    World::Current().SyncActive(object);
    return object;
}

Object* LoadTemplate(std::string_view path) {
    return World::Current().LoadTemplate(path);
}

Object& Instantiate(const Object& original) {
    // Takes the local pose, not the world one: a child at local (1, 0, 0) under a parent at (10,
    // 0, 0) gives a copy at world (1, 0, 0).
    return Instantiate(original, original.LocalPosition(), original.LocalRotation());
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation) {
    Object& copy = CopyAt(original, position, rotation);
    World::Current().SyncActive(copy);
    return copy;
}

Component& detail::InstantiateComponent(const Component& original, Vec3 position, Quat rotation) {
    // The copy receives its components in the original's order, so this index also finds the
    // counterpart. If the owner did not hold the component, at() would throw rather than run past
    // the end.
    std::size_t index = 0;
    while (original.Owner().Components().at(index).get() != &original) ++index;
    Object& copy = CopyAt(original.Owner(), position, rotation);
    // Looked up before SyncActive, as callbacks may add components to the copy. The reference
    // survives growth of the list, which holds pointers.
    Component& counterpart = *copy.Components()[index];
    World::Current().SyncActive(copy);
    return counterpart;
}

void Destroy(Object& object, float delay) {
    World::Current().DestroyLater(object, delay);
}

void Destroy(Component& component) {
    World::Current().DestroyLater(component);
}

void DestroyNow(Object& object) {
    World::Current().DestroyNow({&object});
}

void DestroyNow(Component& component) {
    World::Current().DestroyNow(component);
}

void KeepAcrossScenes(Object& object) {
    World::Current().KeepAcrossScenes(object);
}

void LoadScene(std::string name) {
    World::Current().RequestScene(std::move(name));
}

const std::string& SceneName() {
    return World::Current().SceneName();
}

const std::vector<std::unique_ptr<Object>>& AllObjects() {
    return World::Current().Objects();
}

Object* FindByName(std::string_view name) {
    return FindActive([name](const Object& object) { return object.Name() == name; });
}

Object* FindByTag(std::string_view tag) {
    return FindActive([tag](const Object& object) { return object.Tag() == tag; });
}

}  // namespace engine
