#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

class Collider;
class Routine;
struct ComponentType;
template <class T>
class Description;

/// The passes of a frame, in their order.
enum class Step { Fixed, Frame, Animate, Late, Simulate, BeforeRender, Gui, Length };

/// A piece of behaviour on an object. A type overrides the callbacks that it needs, declares
/// `static void Describe(engine::Description<T>& type)`, and is registered by ENGINE_COMPONENT (see Description.h).
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *m_Owner; }
    const ComponentType& Type() const { return *m_Type; }
    /// Counts up in order of creation: the key for any order that must be the same in every run.
    std::uint64_t Serial() const { return m_Serial; }

    /// A disabled component gets no steps, but still gets messages, delayed calls and contacts.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return m_Running; }

    /// Calls a described method now. False when there is none of that name, or the argument does not fit.
    bool Call(std::string_view method, const Argument& argument = {});

    /// Calls a described method after `delay` seconds of engine time, never inline. Calls stack, run on inactive
    /// objects too, and end only by CancelInvoke or destruction.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    /// Runs the routine up to its first wait now. Does nothing on an inactive object.
    void StartRoutine(Routine routine);
    void StopRoutines();

protected:
    /// At the first activation, with every configured field set, whether the component is enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class DelayedCalls;
    friend class Object;
    friend class StepList;
    friend class TreeBuilder;
    friend class World;

    // A type that does not override a step drops out of that pass the first time it is reached.
    virtual void OnFixedStep() { Skip(Step::Fixed); }
    virtual void OnFrame() { Skip(Step::Frame); }
    /// For the engine's clip animation.
    virtual void OnAnimate() { Skip(Step::Animate); }
    virtual void OnLateFrame() { Skip(Step::Late); }
    /// For the engine's particles and trails.
    virtual void OnSimulate() { Skip(Step::Simulate); }
    /// Before each camera draws.
    virtual void OnBeforeRender() { Skip(Step::BeforeRender); }
    virtual void OnGui() { Skip(Step::Gui); }

    void Skip(Step step) const;
    void RunStep(Step step);
    /// Calls OnEnable or OnDisable if the flags have changed since the last of them.
    void SyncRunning();

    Object* m_Owner = nullptr;
    const ComponentType* m_Type = nullptr;
    std::uint64_t m_Serial = 0;
    int m_PendingCalls = 0;
    std::uint8_t m_ListedSteps = 0;  ///< One bit for each step list that holds the component.
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Started = false;
    bool m_Running = false;
    bool m_Dying = false;
};

}  // namespace engine
