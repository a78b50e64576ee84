/*
 * Keeps an object's place in the tree, its pose and its message calls. Setters change only local
 * values and mark the subtree as moved; RefreshPose later rebuilds the world matrix from the
 * parent's and clears the mark. Changes of parent go through Relink, after which World brings the
 * active state up to date. Messages go to a snapshot of receivers taken before the first call.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Leaves an axis alone where the divisor has collapsed to nothing.
Vec3 Divided(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis)
        if (divisor[axis] != 0.f) value[axis] /= divisor[axis];
    return value;
}

void Deliver(const ComponentSnapshot& receivers, std::string_view method, const Argument& argument) {
    receivers.ForEach([&](Component& receiver) { receiver.Call(method, argument); });
}

}  // namespace

Object::Object() = default;
Object::~Object() = default;

const std::string& Object::LayerName() const {
    return Layers::Name(m_Layer);
}

void Object::SetLayerWithChildren(int layer) {
    m_Layer = layer;
    for (Object* child : m_Children) child->SetLayerWithChildren(layer);
}

void Object::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    m_ActiveSelf = active;
    World::Current().SyncActive(*this);
}

Object& Object::Root() {
    return m_Parent ? m_Parent->Root() : *this;
}

Object* Object::FindChild(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Object* next = name == "." ? this : name == ".." ? m_Parent : nullptr;
    // A child that is really named `.` or `..` wins over the special meaning. Of several children
    // with one name the first is taken, and the others are not tried if the rest of the path fails
    // there.
    if (const auto child = std::ranges::find(m_Children, name, &Object::m_Name); child != m_Children.end())
        next = *child;
    // `../Lamp` goes to the parent and then looks for `Lamp` there. Any missing part makes the
    // whole result null.
    return next && slash != std::string_view::npos ? next->FindChild(path.substr(slash + 1)) : next;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

void Object::SetParent(Object* parent) {
    if (parent == m_Parent) return;
    // The world pose must be read before Relink, since afterwards it would be reckoned from the
    // new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Relink(parent);
    SetPosition(position);
    SetRotation(rotation);
    // With a local scale of 1, WorldScale gives what the new parents contribute. To keep a scale
    // of 6 under a parent of scale 2, the local scale becomes 6 / 2 = 3. The rotation is set first
    // because an uneven parent scale acts differently on a turned child.
    SetLocalScale(Vec3(1.f));
    SetLocalScale(Divided(scale, WorldScale()));
    World::Current().SyncActive(*this);
}

void Object::SetParentKeepingLocalPose(Object* parent) {
    Relink(parent);
    World::Current().SyncActive(*this);
}

void Object::Relink(Object* parent) {
    // These cases change nothing and log nothing; the refusals below are logged.
    if (parent == m_Parent || IsDestroyed() || (parent && parent->m_Dying)) return;
    // IsUnder also holds for the object itself, so it cannot become its own parent. A circle would
    // make the recursion in Root and IsUnder endless. Templates and other objects are not mixed in
    // one tree.
    if (parent && (parent->IsUnder(*this) || parent->m_IsTemplate != m_IsTemplate)) {
        Log::Error("'{}' cannot be put under '{}'", m_Name, parent->m_Name);
        return;
    }
    if (m_Parent) std::erase(m_Parent->m_Children, this);
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    // The local values are the same, but the world pose now depends on another parent.
    MarkMoved();
}

void Object::SetLocalPosition(Vec3 position) {
    m_LocalPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    m_LocalRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    m_LocalScale = scale;
    MarkMoved();
}

Vec3 Object::WorldScale() const {
    if (!m_Parent) return m_LocalScale;
    const Vec3 above = m_Parent->WorldScale();
    // An even scale is not affected by rotation, so plain multiplication is enough.
    if (above.x == above.y && above.y == above.z) return m_LocalScale * above.x;
    // An uneven scale skews a turned child; this is the part of it that lies along the child's own axes.
    const Mat4& world = LocalToWorld();
    return {Dot(Vec3(world[0]), Right()), Dot(Vec3(world[1]), Up()), Dot(Vec3(world[2]), Forward())};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? Inverse(m_Parent->Rotation()) * rotation : rotation);
}

void Object::SetEulerAngle(int axis, float degrees) {
    Vec3 angles = EulerAngles();
    angles[axis] = degrees;
    SetEulerAngles(angles);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Turns the offset from the point, which keeps the distance to it; the line below turns the
    // object itself by the same amount.
    SetPosition(point + turn * (Position() - point));
    Rotate(turn);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    // Undoes the transforms from the root downwards, then this object's own in reverse order:
    // position, rotation, scale.
    const Vec3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    return Divided(Inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

void Object::MarkMoved() {
    // Relies on the rule that everything below a marked object is marked too. Relink keeps it by
    // marking what it moves, and RefreshPose by asking for the parent's matrix before it clears
    // the mark here.
    if (m_Moved) return;
    m_Moved = true;
    for (Object* child : m_Children) child->MarkMoved();
}

void Object::RefreshPose() const {
    m_LocalToWorld = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
    if (m_Parent) m_LocalToWorld = m_Parent->LocalToWorld() * m_LocalToWorld;
    m_Moved = false;
    // Goes up once for each rebuild, so several moves between two rebuilds count as one.
    ++m_PoseVersion;
}

Component& Object::AddComponent(const std::type_info& type) {
    Component& component = TreeBuilder::AddComponent(*this, ComponentType::Of(type));
    // On an inactive object the component is added but not awakened here.
    if (m_Active) World::Current().Awaken(component);
    return component;
}

void Object::SendMessage(std::string_view method, const Argument& argument) {
    ComponentSnapshot receivers;
    receivers.AddOwn(*this);
    Deliver(receivers, method, argument);
}

void Object::BroadcastMessage(std::string_view method, const Argument& argument) {
    ComponentSnapshot receivers;
    receivers.AddSubtree(*this);
    Deliver(receivers, method, argument);
}

void Object::SendMessageUpwards(std::string_view method, const Argument& argument) {
    ComponentSnapshot receivers;
    // Receivers are gathered from this object up to the root, all before the first call, so a
    // handler that changes a parent does not alter the list.
    for (Object* object = this; object; object = object->m_Parent) receivers.AddOwn(*object);
    Deliver(receivers, method, argument);
}

}  // namespace engine
