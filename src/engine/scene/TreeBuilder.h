#pragma once

#include <memory>
#include <vector>

#include "engine/resources/DataNode.h"
#include "engine/scene/ComponentType.h"

namespace engine {

/// A root and everything under it, parents before their children.
using ObjectTree = std::vector<std::unique_ptr<Object>>;

/// Builds trees of objects, from data or as copies. It runs no callback: the objects are not active yet.
class TreeBuilder {
public:
    /// Makes the objects and their components, with default values.
    TreeBuilder(const DataNode& root, bool isTemplate);
    ObjectTree TakeTree() { return std::move(m_Tree); }
    /// Sets the components' fields. This is a step of its own so that a template can be found while it still loads.
    void ReadFields() const;

    static ObjectTree Copy(const Object& original);
    static Component& AddComponent(Object& object, const ComponentType& type);

private:
    void Build(const DataNode& node, Object* parent, bool isTemplate);
    static Object& AddObject(ObjectTree& tree, Object* parent);
    static void CopyShape(const Object& original, Object* parent, ObjectTree& tree);
    static void CopyFields(const Object& original);
    static void ForgetCounterparts(const Object& original);

    ObjectTree m_Tree;
    std::vector<std::pair<Component*, DataNode>> m_Fields;
};

}  // namespace engine
