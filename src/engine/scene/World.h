#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Documents.h"
#include "engine/scene/Routine.h"
#include "engine/scene/StepList.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {

enum class Contact { Enter, Stay, Exit };

/// A list of components that callbacks cannot disturb. Snapshots share one stack, so they nest and do not allocate;
/// only the newest may be added to.
class ComponentSnapshot {
public:
    ComponentSnapshot() : m_Begin(mStack.size()), m_End(m_Begin) {}
    ComponentSnapshot(const ComponentSnapshot&) = delete;
    ~ComponentSnapshot() { mStack.resize(m_Begin); }

    void AddOwn(const Object& object);
    void AddSubtree(const Object& root);

    /// Passes over those that have been destroyed meanwhile.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t i = m_Begin; i < m_End; ++i)
            if (!mStack[i]->IsDestroyed()) visit(*mStack[i]);
    }

private:
    static std::vector<Component*> mStack;
    std::size_t m_Begin;
    std::size_t m_End;
};

/// Owns the objects and templates, and runs their callbacks in the order of a frame. There is one at a time. This is
/// the engine's side; the game uses Scene.h.
class World {
public:
    /// Where the rest of the engine takes its turn in a frame. Any may be empty.
    struct FrameHooks {
        std::function<void()> deliverContacts;  ///< After the fixed steps of each tick.
        std::function<void()> draw;             ///< Runs the steps BeforeRender and Gui.
        std::function<void()> commit;           ///< After deferred destruction, before a scene load.
    };

    World();
    /// Disables and destroys everything.
    ~World();
    static World& Current() { return *mCurrent; }

    void RunFrame(int ticks, const FrameHooks& hooks = {});
    /// `beforeEach` is called before every component's turn.
    void RunStep(Step step, void (*beforeEach)() = nullptr);
    /// Tells every component of `object`, enabled or not, of a contact with `other`.
    void DeliverContact(Object& object, Contact contact, Collider& other);

    /// Not from a callback: those use RequestScene.
    void LoadSceneNow(const std::string& name);
    void RequestScene(std::string name) { m_RequestedScene = std::move(name); }
    const std::string& SceneName() const { return m_SceneName; }
    /// How many scenes have been loaded so far.
    int SceneLoads() const { return m_SceneLoads; }
    /// How long the latest scene load took, in real time.
    std::chrono::steady_clock::duration LastLoadTook() const { return m_LastLoadTook; }
    /// Destroys everything, kept objects too. Not from a callback.
    void Clear();

    /// A template is kept while scenes ask for it: one that a newly loaded scene does not name, even through another
    /// template, is freed, and read again when it is next asked for.
    Object* LoadTemplate(std::string_view path);
    /// How many templates have been read so far, counting each that is read again.
    int TemplatesRead() const { return m_TemplatesRead; }
    /// Visits every object of the templates that are kept, or only of those read after the first `read`.
    template <class Visit>
    void ForEachTemplateObject(Visit visit, int read = 0) const {
        for (const auto& [path, loaded] : m_Templates)
            if (loaded.read > read)
                for (const auto& object : loaded.tree) visit(*object);
    }
    /// Builds and activates a tree that is written like a template file, but without `extends`.
    Object& Build(const DataNode& root);
    /// Loads every template and builds every scene without running any of it. Gives the errors.
    std::vector<std::string> CheckAllData();

    const ObjectTree& Objects() const { return m_Objects; }
    /// Takes over a new tree and gives its root, which SyncActive then brings to life.
    Object& Adopt(ObjectTree tree);
    /// Runs the callbacks that a change of the object's own flag or parent calls for.
    void SyncActive(Object& object);
    void KeepAcrossScenes(Object& object) { object.Root().m_KeptAcrossScenes = true; }

    void DestroyLater(Object& object, float delay);
    void DestroyLater(Component& component) { m_DoomedComponents.push_back(&component); }
    /// Disables all of the trees first, and then destroys them.
    void DestroyNow(const std::vector<Object*>& roots);
    void DestroyNow(Component& component);

private:
    friend class Component;
    friend class Object;

    struct RunningRoutine {
        Handle<Component> owner;  ///< Null once the routine has stopped.
        Routine routine;
    };
    struct DoomedObject {
        Handle<Object> object;
        float time;
    };

    void Awaken(Component& component);
    void Enlist(Component& component);
    void UpdateActiveFlags(Object& object, ComponentSnapshot& changed);
    void RunStarts();

    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void RunRoutines();

    void MarkDying(Object& object, std::vector<Object*>& dying, ComponentSnapshot& components);
    void Retire(Component& component);
    void DestroyDoomed();
    void DestroyRoots(bool keptToo);
    void FreeDestroyed();

    static World* mCurrent;

    Documents m_Documents;
    struct LoadedTemplate {
        ObjectTree tree;
        std::vector<std::string> named;  ///< The templates that its fields name.
        int scene = 0;                   ///< The last scene load that asked for it.
        int read = 0;                    ///< How many templates had been read, this one too, when it was.
    };
    void MarkAskedFor(LoadedTemplate& loaded);

    std::map<std::string, LoadedTemplate, std::less<>> m_Templates;
    LoadedTemplate* m_TemplateBeingRead = nullptr;
    int m_SceneLoads = 0;
    std::chrono::steady_clock::duration m_LastLoadTook{};
    int m_TemplatesRead = 0;
    ObjectTree m_Objects;
    std::string m_SceneName;
    std::optional<std::string> m_RequestedScene;

    std::vector<Handle<Component>> m_Unstarted;
    std::vector<StepList> m_StepLists;
    DelayedCalls m_DelayedCalls;
    std::vector<std::unique_ptr<RunningRoutine>> m_Routines;

    std::vector<DoomedObject> m_DoomedObjects;
    std::vector<Handle<Component>> m_DoomedComponents;
    std::vector<std::unique_ptr<Component>> m_DestroyedComponents;
    bool m_HasDestroyed = false;
};

}  // namespace engine
