#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Argument.h"
#include "engine/scene/Handle.h"

namespace engine {

class Component;

/// Whether a search of children looks at inactive ones.
enum class Search { All, ActiveOnly };

/// A thing in a scene: a name, a pose, children and components. A template is an object too, one that is never active
/// and exists only to be read and copied. Scene.h makes, finds and destroys objects.
class Object final : public Tracked {
public:
    Object();
    ~Object();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    int Layer() const { return m_Layer; }
    const std::string& LayerName() const;
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerWithChildren(int layer);

    /// Active in the hierarchy: its own flag and those of all its ancestors are set.
    bool IsActive() const { return m_Active; }
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// The create, enable and disable callbacks of the whole subtree run before this returns.
    void SetActive(bool active);

    Object* Parent() const { return m_Parent; }
    /// The topmost ancestor, or this.
    Object& Root();
    /// Walk a copy if the loop can reparent or destroy a child at once.
    const std::vector<Object*>& Children() const { return m_Children; }
    /// Follows names separated by slashes; ".." is the parent.
    Object* FindChild(std::string_view path);
    /// True for `ancestor` itself too.
    bool IsUnder(const Object& ancestor) const;
    /// Keeps the world pose. Null makes it a root.
    void SetParent(Object* parent);
    void SetParentKeepingLocalPose(Object* parent);

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(m_LocalRotation); }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return m_Parent ? Vec3(LocalToWorld()[3]) : m_LocalPosition; }
    Quat Rotation() const { return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// The scale along its own axes, with that of its ancestors.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    /// Rewrites one of the angles (0 x, 1 y, 2 z) and keeps the other two.
    void SetEulerAngle(int axis, float degrees);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// The plain forms move and turn in world space, the local ones along and about the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    void TranslateLocal(Vec3 offset) { Translate(Rotation() * offset); }
    void Rotate(Quat turn) { SetRotation(Normalized(turn * Rotation())); }
    void RotateLocal(Quat turn) { SetLocalRotation(Normalized(m_LocalRotation * turn)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Mat4& LocalToWorld() const {
        if (m_Moved) RefreshPose();
        return m_LocalToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from an earlier reading when the world pose may have changed since.
    std::uint32_t PoseVersion() const {
        if (m_Moved) RefreshPose();
        return m_PoseVersion;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// The first component that is a T, or null. Searches of children go self first, then depth first.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T* GetInChildren(Search search = Search::All) const {
        if (T* found = Get<T>()) return found;
        for (const Object* child : m_Children)
            if (T* found = child->Matches(search) ? child->GetInChildren<T>(search) : nullptr) return found;
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search search = Search::All) const {
        std::vector<Handle<T>> all;
        AppendWithChildren(all, search);
        return all;
    }
    template <class T>
    void AppendOwn(std::vector<Handle<T>>& all) const {
        for (const auto& component : m_Components)
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }

    /// Adds a component of a registered type, with its default values. On an active object it is created at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(AddComponent(typeid(T)));
    }

    /// Calls the described method of that name on every component of this object, of its subtree, or of it and its
    /// ancestors, active or not. No receiver is no error.
    void SendMessage(std::string_view method, const Argument& argument = {});
    void BroadcastMessage(std::string_view method, const Argument& argument = {});
    void SendMessageUpwards(std::string_view method, const Argument& argument = {});

private:
    friend class TreeBuilder;
    friend class World;

    bool Matches(Search search) const { return search == Search::All || m_ActiveSelf; }
    template <class T>
    void AppendWithChildren(std::vector<Handle<T>>& all, Search search) const {
        AppendOwn(all);
        for (const Object* child : m_Children)
            if (child->Matches(search)) child->AppendWithChildren(all, search);
    }

    Component& AddComponent(const std::type_info& type);
    void Relink(Object* parent);
    void MarkMoved();
    void RefreshPose() const;

    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1.f};
    mutable Mat4 m_LocalToWorld;
    mutable std::uint32_t m_PoseVersion = 0;
    mutable bool m_Moved = true;  ///< When set, it is set on every descendant too.

    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_IsTemplate = false;
    bool m_KeptAcrossScenes = false;
    bool m_Dying = false;
    int m_Layer = 0;
    Object* m_Parent = nullptr;
    std::vector<Object*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::string m_Tag;
};

}  // namespace engine
