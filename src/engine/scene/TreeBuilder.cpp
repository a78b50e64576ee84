/*
 * Builds object trees in passes, so that every object and component exists before the first field
 * is filled in. From data, the constructor makes the tree and sets the fields aside, and
 * ReadFields later reads them into the components. A copy makes the whole shape first, noting on
 * each original its counterpart, then copies the fields, and finally clears those notes. Both ways
 * go through AddObject and AddComponent, which set the links to parent, owner and type.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/scene/Layers.h"

namespace engine {
namespace {

// Shared by built and copied components, so serials rise in the order of creation across all
// trees. StepList sorts by them.
std::uint64_t nextSerial = 1;

const std::vector<DataNode>& EntriesOf(const DataNode& node, std::string_view key) {
    const DataNode* entry = node.Find(key);
    return entry ? entry->Entries() : DataNode().Entries();
}

}  // namespace

TreeBuilder::TreeBuilder(const DataNode& root, bool isTemplate) {
    Build(root, nullptr, isTemplate);
}

Object& TreeBuilder::AddObject(ObjectTree& tree, Object* parent) {
    // The tree holds pointers, so this reference and the parent links stay valid while the vector
    // grows.
    Object& object = *tree.emplace_back(std::make_unique<Object>());
    object.m_Parent = parent;
    if (parent) parent->m_Children.push_back(&object);
    return object;
}

Component& TreeBuilder::AddComponent(Object& object, const ComponentType& type) {
    Component& component = *object.m_Components.emplace_back(type.make());
    component.m_Owner = &object;
    component.m_Type = &type;
    component.m_Serial = nextSerial++;
    return component;
}

// Adds the object before it recurses, which puts parents ahead of their children in the tree. The
// pose fields can be written directly, because a new object starts out marked as moved and works
// out its matrix on the first read.
void TreeBuilder::Build(const DataNode& node, Object* parent, bool isTemplate) {
    node.AllowOnly({"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
    Object& object = AddObject(m_Tree, parent);
    object.m_IsTemplate = isTemplate;
    object.m_Name = node.Key();
    // A child takes its parent's layer unless its own entry names one. The parent's is final by
    // now, since children are built last.
    object.m_Layer = parent ? parent->m_Layer : 0;
    if (const DataNode* name = node.Find("name")) object.m_Name = name->AsString();
    if (const DataNode* tag = node.Find("tag")) object.m_Tag = tag->AsString();
    if (const DataNode* active = node.Find("active")) object.m_ActiveSelf = active->AsBool();
    if (const DataNode* position = node.Find("position")) object.m_LocalPosition = position->AsVec3();
    if (const DataNode* rotation = node.Find("rotation")) object.m_LocalRotation = Euler(rotation->AsVec3());
    if (const DataNode* scale = node.Find("scale")) object.m_LocalScale = scale->AsVec3();
    if (const DataNode* layer = node.Find("layer")) {
        object.m_Layer = Layers::Find(layer->AsString());
        if (object.m_Layer < 0) layer->Fail("unknown layer '" + layer->AsString() + "'");
    }

    for (const DataNode& entry : EntriesOf(node, "components")) {
        // The part from '#' on only tells entries apart: "Light#2" looks up "Light", and a key
        // without '#' is used whole.
        const ComponentType* type = ComponentType::Find(entry.Key().substr(0, entry.Key().find('#')));
        if (!type) entry.Fail("unknown component");
        Component& component = AddComponent(object, *type);
        std::vector<DataNode> fields = entry.Entries();
        if (const DataNode* enabled = entry.Find("enabled")) {
            component.m_Enabled = enabled->AsBool();
            // "enabled" belongs to every component and not to the type's own fields, so it is
            // taken out of the list that ReadFields passes on. The offset within the original
            // entries is also the position in the copied list.
            fields.erase(fields.begin() + (enabled - entry.Entries().data()));
        }
        m_Fields.emplace_back(&component, entry.WithChildren(std::move(fields)));
    }
    for (const DataNode& child : EntriesOf(node, "children")) Build(child, &object, isTemplate);
}

void TreeBuilder::ReadFields() const {
    // Uses raw component pointers, which outlive TakeTree as the components stay on the heap, but
    // not the destruction of the objects.
    for (const auto& [component, fields] : m_Fields) component->m_Type->Read(fields, component, component->m_Owner);
}

// The order matters: fields are copied only once the counterparts of the whole tree are known, so
// a reference from a parent to a deep child can be turned towards the copy. The notes are cleared
// at the end, or they would point at this copy long after.
ObjectTree TreeBuilder::Copy(const Object& original) {
    ObjectTree tree;
    CopyShape(original, nullptr, tree);
    CopyFields(original);
    ForgetCounterparts(original);
    return tree;
}

void TreeBuilder::CopyShape(const Object& original, Object* parent, ObjectTree& tree) {
    Object& copy = AddObject(tree, parent);
    // Written on the original although it is const; copying therefore changes it for a while, and
    // two copies of one tree must not overlap.
    original.m_Counterpart = &copy;
    copy.m_Name = original.m_Name;
    copy.m_Tag = original.m_Tag;
    copy.m_Layer = original.m_Layer;
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copy.m_LocalPosition = original.m_LocalPosition;
    copy.m_LocalRotation = original.m_LocalRotation;
    copy.m_LocalScale = original.m_LocalScale;
    copy.m_Components.reserve(original.m_Components.size());
    for (const auto& component : original.m_Components) {
        // Added in the original's order, on which InstantiateComponent relies to find a
        // counterpart by index.
        Component& counterpart = AddComponent(copy, *component->m_Type);
        counterpart.m_Enabled = component->m_Enabled;
        component->m_Counterpart = &counterpart;
    }
    for (const Object* child : original.m_Children) CopyShape(*child, &copy, tree);
}

void TreeBuilder::CopyFields(const Object& original) {
    for (const auto& component : original.m_Components)
        component->m_Type->Copy(component.get(), static_cast<Component*>(component->m_Counterpart));
    for (const Object* child : original.m_Children) CopyFields(*child);
}

void TreeBuilder::ForgetCounterparts(const Object& original) {
    original.m_Counterpart = nullptr;
    for (const auto& component : original.m_Components) component->m_Counterpart = nullptr;
    for (const Object* child : original.m_Children) ForgetCounterparts(*child);
}

}  // namespace engine
