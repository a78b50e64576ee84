/*
 * Drives the life of objects and components: building trees, running callbacks in frame order,
 * delivering contacts, destroying and freeing. A change of activity first settles the flags of a
 * whole subtree and then runs callbacks over a ComponentSnapshot, so that callbacks may change the
 * tree. Enlist puts a component that has not started on the unstarted list, and RunStarts moves it
 * on to the step lists. DestroyNow runs the last callbacks and ends lives, while FreeDestroyed
 * releases the memory later. Templates carry the number of the scene load that last asked for
 * them, which decides what LoadSceneNow frees.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <chrono>

#include <malloc.h>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

std::vector<Component*> ComponentSnapshot::mStack;
World* World::mCurrent = nullptr;

// The end moves to the top of the shared stack, so adding to an older snapshot would take in the
// entries of newer ones.
void ComponentSnapshot::AddOwn(const Object& object) {
    for (const auto& component : object.Components()) mStack.push_back(component.get());
    m_End = mStack.size();
}

void ComponentSnapshot::AddSubtree(const Object& root) {
    AddOwn(root);
    for (const Object* child : root.Children()) AddSubtree(*child);
}

World::World() {
    if (mCurrent) throw std::logic_error("there is a world already");
    mCurrent = this;
    Time::detail::ticks = Time::detail::frames = 0;
    Time::detail::delta = Time::kTick;
    // Made in the order of the enum, because RunStep finds a list by Index(step).
    for (std::size_t step = 0; step < Index(Step::Length); ++step) m_StepLists.emplace_back(static_cast<Step>(step));
}

World::~World() {
    // Callbacks run in here and may use World::Current(), so mCurrent is reset last.
    Clear();
    m_Templates.clear();
    Resources::ReleaseAll();
    mCurrent = nullptr;
}

void World::RunFrame(int ticks, const FrameHooks& hooks) {
    ++Time::detail::frames;
    Time::detail::delta = Time::kTick;
    RunStarts();
    for (int tick = 0; tick < ticks; ++tick) {
        ++Time::detail::ticks;
        RunStep(Step::Fixed);
        // Components that appeared during the tick get their OnStart before any contact reaches
        // them.
        RunStarts();
        if (hooks.deliverContacts) hooks.deliverContacts();
    }

    // The remaining steps see the time of the whole frame: three ticks give 3 * kTick, and a frame
    // without ticks gives 0.
    Time::detail::delta = static_cast<float>(ticks) * Time::kTick;
    RunStep(Step::Frame);
    RunStarts();
    m_DelayedCalls.RunDue();
    RunRoutines();
    RunStep(Step::Animate);
    RunStep(Step::Late);
    RunStep(Step::Simulate);
    if (hooks.draw) hooks.draw();

    DestroyDoomed();
    FreeDestroyed();
    if (hooks.commit) hooks.commit();
    // The request is taken out before the load, so a callback of the new scene can request
    // another, which waits for the next frame.
    if (const auto scene = std::exchange(m_RequestedScene, std::nullopt)) LoadSceneNow(*scene);
}

void World::RunStep(Step step, void (*beforeEach)()) {
    RunStarts();
    m_StepLists[Index(step)].Run(beforeEach);
}

void World::RunStarts() {
    // A start may activate further objects, which join the end of the list.
    for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* component = m_Unstarted[i];
        // Skips a component that was destroyed, that started through an earlier entry, or that is
        // not running now.
        if (!component || component->m_Started || !component->m_Running) continue;
        // Set before Enlist below, which would otherwise put the component back on the list that
        // is being walked.
        component->m_Started = true;
        component->OnStart();
        Enlist(*component);
    }
    m_Unstarted.clear();
}

void World::Enlist(Component& component) {
    if (!component.m_Started) return m_Unstarted.push_back(&component);
    for (StepList& list : m_StepLists) list.Add(component);
}

void World::DeliverContact(Object& object, Contact contact, Collider& other) {
    ComponentSnapshot receivers;
    receivers.AddOwn(object);
    receivers.ForEach([&](Component& receiver) {
        switch (contact) {
            case Contact::Enter: return receiver.OnTriggerEnter(other);
            case Contact::Stay: return receiver.OnTriggerStay(other);
            case Contact::Exit: return receiver.OnTriggerExit(other);
        }
    });
}

Object& World::Adopt(ObjectTree tree) {
    // Taken before the move, which leaves the first pointer of the tree empty.
    Object& root = *tree.front();
    std::ranges::move(tree, std::back_inserter(m_Objects));
    return root;
}

// Flags change throughout the subtree before the first callback, so callbacks see the final state.
// If the flag does not change, the snapshot stays empty and nothing runs.
void World::SyncActive(Object& object) {
    ComponentSnapshot changed;
    UpdateActiveFlags(object, changed);
    if (object.m_Active) {
        changed.ForEach([this](Component& component) { Awaken(component); });
    } else {
        changed.ForEach([this](Component& component) {
            StopRoutines(component);
            component.SyncRunning();
        });
    }
}

void World::UpdateActiveFlags(Object& object, ComponentSnapshot& changed) {
    const bool active = object.m_ActiveSelf && !object.m_IsTemplate && (!object.m_Parent || object.m_Parent->m_Active);
    // An unchanged object ends the descent, since its children depend on it only through m_Active.
    // Switching on a child under an inactive parent, for example, leaves the child inactive and
    // calls nothing.
    if (active == object.m_Active || object.m_Dying) return;
    object.m_Active = active;
    changed.AddOwn(object);
    for (Object* child : object.m_Children) UpdateActiveFlags(*child, changed);
}

// Creates the component even if an earlier callback of the same activation has switched its object off again.
void World::Awaken(Component& component) {
    if (!component.m_Created && !component.m_Dying) {
        component.m_Created = true;
        component.OnCreate();
    }
    component.SyncRunning();
}

void World::StartRoutine(Component& owner, Routine routine) {
    // Each routine has its own allocation, so this reference holds even if the first Advance
    // starts further routines and the vector grows.
    RunningRoutine& running =
        *m_Routines.emplace_back(std::make_unique<RunningRoutine>(RunningRoutine{&owner, std::move(routine)}));
    if (running.routine.Advance()) running.owner = nullptr;
}

void World::StopRoutines(const Component& owner) {
    // Only clears the owner, because the caller may be a routine that is running now. RunRoutines
    // and FreeDestroyed erase the entry.
    for (const auto& running : m_Routines)
        if (running->owner == &owner) running->owner = nullptr;
}

void World::RunRoutines() {
    // The count is fixed beforehand: a routine started during this pass has already advanced once
    // in StartRoutine and waits for the next frame.
    for (std::size_t i = 0, count = m_Routines.size(); i < count; ++i) {
        RunningRoutine& running = *m_Routines[i];
        if (running.owner && running.routine.Advance()) running.owner = nullptr;
    }
    std::erase_if(m_Routines, [](const auto& running) { return !running->owner; });
}

void World::DestroyLater(Object& object, float delay) {
    m_DoomedObjects.push_back({&object, Time::Now() + delay});
}

void World::DestroyDoomed() {
    // Walks by index, since OnDestroy may call DestroyLater and lengthen the list; such entries
    // are looked at in the same pass.
    for (std::size_t i = 0; i < m_DoomedObjects.size(); ++i) {
        const DoomedObject doomed = m_DoomedObjects[i];
        if (doomed.object && Time::Reached(Time::Now(), doomed.time)) DestroyNow({doomed.object.Get()});
    }
    std::erase_if(m_DoomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
    for (std::size_t i = 0; i < m_DoomedComponents.size(); ++i)
        if (Component* component = m_DoomedComponents[i]) DestroyNow(*component);
    m_DoomedComponents.clear();
}

void World::MarkDying(Object& object, std::vector<Object*>& dying, ComponentSnapshot& components) {
    // An object that is reached twice, as a root and as a child of another root, is listed once.
    // Templates are left alone.
    if (object.m_Dying || object.m_IsTemplate) return;
    object.m_Dying = true;
    object.m_Active = false;
    dying.push_back(&object);
    components.AddOwn(object);
    for (Object* child : object.m_Children) MarkDying(*child, dying, components);
}

// Works in passes over all the trees: mark, stop, call OnDestroy, retire. No component is retired
// until every OnDestroy has run, so these callbacks can still reach each other's components.
void World::DestroyNow(const std::vector<Object*>& roots) {
    std::vector<Object*> dying;
    ComponentSnapshot components;
    for (Object* root : roots) MarkDying(*root, dying, components);
    components.ForEach([](Component& component) { component.m_Dying = true; });
    components.ForEach([](Component& component) { component.SyncRunning(); });
    components.ForEach([](Component& component) {
        // OnDestroy pairs with OnCreate: a component that was never activated gets neither.
        if (std::exchange(component.m_Created, false)) component.OnDestroy();
    });
    components.ForEach([this](Component& component) { Retire(component); });
    for (Object* object : dying) {
        // A surviving parent must not keep a pointer to the object. Parents come before their
        // children in the list, so links inside a dying tree are mostly left as they are and go
        // with it.
        if (object->m_Parent && !object->m_Parent->IsDestroyed()) object->Relink(nullptr);
        object->EndLife();
    }
    m_HasDestroyed = true;
}

void World::DestroyNow(Component& component) {
    if (component.m_Dying || component.m_Owner->m_IsTemplate) return;
    component.m_Dying = true;
    component.SyncRunning();
    if (std::exchange(component.m_Created, false)) component.OnDestroy();
    Retire(component);
    auto& siblings = component.m_Owner->m_Components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Leaves the owner's list at once but stays in memory until FreeDestroyed, as step lists or a
    // callback in progress may still refer to it.
    m_DestroyedComponents.push_back(std::move(*place));
    siblings.erase(place);
}

void World::Retire(Component& component) {
    component.CancelInvoke();
    component.EndLife();
}

void World::FreeDestroyed() {
    if (!m_HasDestroyed && m_DestroyedComponents.empty()) return;
    m_HasDestroyed = false;
    // Step lists and routines let go of stopped components before the memory of these is released.
    for (StepList& list : m_StepLists) list.DropStopped();
    std::erase_if(m_Routines, [](const auto& running) { return !running->owner; });
    m_DestroyedComponents.clear();
    std::erase_if(m_Objects, [](const auto& object) { return object->IsDestroyed(); });
}

void World::DestroyRoots(bool keptToo) {
    // The callbacks may make new objects, which have to go as well.
    while (true) {
        std::vector<Object*> roots;
        for (const auto& object : m_Objects)
            if (!object->m_Parent && !object->m_Dying && (keptToo || !object->m_KeptAcrossScenes))
                roots.push_back(object.get());
        // Dying objects are not collected again, so the loop ends when a pass finds no new roots.
        // If OnDestroy makes one object in the first pass, the second destroys it and the third
        // frees everything.
        if (roots.empty()) return FreeDestroyed();
        DestroyNow(roots);
    }
}

void World::Clear() {
    DestroyRoots(true);
}

void World::LoadSceneNow(const std::string& name) {
    const auto began = std::chrono::steady_clock::now();
    // Raised before the fields are read, so that templates asked for during this load are stamped
    // with the new number.
    ++m_SceneLoads;
    // The objects are built under one root, so that they can refer to each other, and then set free.
    TreeBuilder builder(m_Documents.Scene(name), false);
    builder.ReadFields();
    // Comes after the new scene has been read, so a DataError from the builder leaves the old
    // objects in place.
    DestroyRoots(false);
    m_SceneName = name;

    Object& root = Adopt(builder.TakeTree());
    ComponentSnapshot components;
    // Walks a copy, because Relink takes each child out of root.m_Children.
    for (Object* object : std::vector(root.m_Children)) {
        object->Relink(nullptr);
        UpdateActiveFlags(*object, components);
    }
    DestroyNow({&root});
    // Waits until every object is free of the root and has its flags, so the first OnCreate
    // already finds the whole scene.
    components.ForEach([this](Component& component) { Awaken(component); });
    // During load 5, a template last asked for in load 4 goes. This precedes ReleaseUnused, so
    // that resources held only by such templates can go too.
    std::erase_if(m_Templates, [this](const auto& entry) { return entry.second.scene < m_SceneLoads; });
    Resources::ReleaseUnused();
    // What the last scene and its pictures freed goes back to the system, or the heap keeps the largest of them all.
    malloc_trim(0);
    m_LastLoadTook = std::chrono::steady_clock::now() - began;
    Log::Debug("loaded the scene {} in {} ms", m_SceneName, m_LastLoadTook / std::chrono::milliseconds(1));
}

Object* World::LoadTemplate(std::string_view path) {
    // Noted even if the template is loaded already, since MarkAskedFor follows these names to keep
    // it alive.
    if (m_TemplateBeingRead) m_TemplateBeingRead->named.emplace_back(path);
    if (const auto found = m_Templates.find(path); found != m_Templates.end()) {
        MarkAskedFor(found->second);
        return found->second.tree.front().get();
    }
    const std::optional<DataNode> document = m_Documents.Template(std::string(path));
    if (!document) return nullptr;
    TreeBuilder builder(*document, true);
    // Entered before its fields are read, so that a template which names itself, directly or
    // through others, finds this entry instead of being read without end. The map keeps the entry
    // in place while nested reads add more.
    const auto entry =
        m_Templates.emplace(path, LoadedTemplate{builder.TakeTree(), {}, m_SceneLoads, ++m_TemplatesRead}).first;
    LoadedTemplate* const outer = std::exchange(m_TemplateBeingRead, &entry->second);
    try {
        builder.ReadFields();
    } catch (const DataError&) {
        m_TemplateBeingRead = outer;
        m_Templates.erase(entry);
        throw;
    }
    m_TemplateBeingRead = outer;
    return entry->second.tree.front().get();
}

void World::MarkAskedFor(LoadedTemplate& loaded) {
    // Stamping before the descent stops cycles: if A names B and B names A, the second visit to A
    // returns here.
    if (std::exchange(loaded.scene, m_SceneLoads) == m_SceneLoads) return;
    for (const std::string& path : loaded.named)
        if (const auto found = m_Templates.find(path); found != m_Templates.end()) MarkAskedFor(found->second);
}

Object& World::Build(const DataNode& root) {
    TreeBuilder builder(root, false);
    builder.ReadFields();
    Object& object = Adopt(builder.TakeTree());
    SyncActive(object);
    return object;
}

std::vector<std::string> World::CheckAllData() {
    std::vector<std::string> errors;
    const auto check = [&errors](auto load) {
        try {
            load();
        } catch (const DataError& error) {
            // A faulty template is erased and fails again for each file that names it, so equal
            // messages are listed once.
            if (std::ranges::count(errors, error.what()) == 0) errors.emplace_back(error.what());
        }
    };
    // Templates live in folders; the files at the top (layers, settings) have readers of their own.
    for (const std::string& path : Resources::List(".yaml"))
        if (path.find('/') != std::string::npos)
            check([&] { return m_Documents.IsAbstract(path) || LoadTemplate(path); });
    // The scene's name is what follows the first slash: "a/b.scene.yaml" gives "b.scene.yaml". The
    // tree is dropped without Adopt, so no callback runs.
    for (const std::string& path : Resources::List(".scene.yaml"))
        check([&] { TreeBuilder(m_Documents.Scene(path.substr(path.find('/') + 1)), false).ReadFields(); });
    return errors;
}

}  // namespace engine
