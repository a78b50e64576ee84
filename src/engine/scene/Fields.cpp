/*
 * Reads configured values out of data nodes, one ReadField overload for each type, and reports bad
 * input on the node it came from. Plain values go straight through the node's accessors.
 * References to objects and components share FindTarget, which needs the owner as the place to
 * start its search.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include "engine/scene/World.h"

namespace engine {
namespace {

// Tries the whole path at the owner, then at each ancestor, so the nearest match wins. Without an
// owner, a path that is not tagged as a template fails.
Object& FindTarget(const DataNode& node, std::string_view path, Object* owner) {
    if (node.Tag() == "template") {
        Object* found = World::Current().LoadTemplate(path);
        if (!found) node.Fail(fmt::format("there is no template '{}'", path));
        return *found;
    }
    // A path that starts with a dot means exactly what it says, so it is not tried again further up.
    for (Object* scope = owner; scope; scope = path.starts_with('.') ? nullptr : scope->Parent())
        if (Object* found = scope->FindChild(path)) return *found;
    node.Fail(fmt::format("there is no object '{}' (a template is written `!template Path`)", path));
}

}  // namespace

void ReadField(const DataNode& node, bool& value, Object*) {
    value = node.AsBool();
}

void ReadField(const DataNode& node, int& value, Object*) {
    value = node.AsInt();
}

void ReadField(const DataNode& node, float& value, Object*) {
    value = node.AsFloat();
}

void ReadField(const DataNode& node, std::string& value, Object*) {
    value = node.AsString();
}

void ReadField(const DataNode& node, Vec2& value, Object*) {
    value = node.AsVec2();
}

void ReadField(const DataNode& node, Vec3& value, Object*) {
    value = node.AsVec3();
}

void ReadField(const DataNode& node, Vec4& value, Object*) {
    value = node.AsVec4();
}

void ReadField(const DataNode& node, Quat& value, Object*) {
    value = Euler(node.AsVec3());
}

void ReadField(const DataNode& node, Color& value, Object*) {
    value = node.AsColor();
}

void ReadField(const DataNode& node, Rect& value, Object*) {
    const Vec4 parts = node.AsVec4();
    value = {parts.x, parts.y, parts.z, parts.w};
}

void ReadField(const DataNode& node, LayerMask& value, Object*) {
    // Starts from an empty set, so layers that the field held by default do not mix with the
    // listed ones.
    value = {};
    if (node.IsScalar() && node.AsString() == "all") {
        value = LayerMask::All();
        return;
    }
    for (const DataNode& item : node.Items()) {
        const int layer = Layers::Find(item.AsString());
        // Stricter than LayerMask::Of, which skips unknown names.
        if (layer < 0) item.Fail(fmt::format("unknown layer '{}'", item.AsString()));
        value.Add(layer);
    }
}

void ReadField(const DataNode& node, MessageName& value, Object*) {
    value.name = node.IsNull() ? "" : node.AsString();
    // Some registered component type must have a method of this name; null or empty text stands
    // for no message.
    if (!value.name.empty() && !ComponentType::AnyHasMethod(value.name))
        node.Fail(fmt::format("no component takes the message '{}'", value.name));
}

void ReadField(const DataNode& node, Argument& value, Object* owner) {
    if (node.IsNull()) {
        value = {};
    } else if (node.IsList()) {
        Field<std::vector<std::string>>::Read(node, value.emplace<std::vector<std::string>>(), owner);
    } else {
        value = node.AsString();
        // The order of the attempts decides the type: text that converts to an int never reaches
        // the float attempt, though it might fit there too. If none succeeds, `value` keeps the
        // text.
        if (bool flag = false; ConvertArgument(value, flag)) {
            value = flag;
        } else if (int whole = 0; ConvertArgument(value, whole)) {
            value = whole;
        } else if (float number = 0.f; ConvertArgument(value, number)) {
            value = number;
        }
    }
}

void ReadField(const DataNode& node, Handle<Object>& value, Object* owner) {
    value = node.IsNull() ? nullptr : &FindTarget(node, node.AsString(), owner);
}

Component* detail::ReadComponent(const DataNode& node, Object* owner, const std::type_info& type,
                                 bool (*isWanted)(const Component&)) {
    if (node.IsNull()) return nullptr;
    const std::string& text = node.AsString();
    const std::size_t mark = text.find('#');
    // Without a '#', the first match is taken, and the substr below keeps the whole text as the
    // path.
    int ordinal = 1;
    if (mark != std::string::npos && !ConvertArgument(text.substr(mark + 1), ordinal))
        node.Fail("expected a number after '#'");
    // The count drops only for wanted components. For `Lamp#2` the first match brings it to 1 and
    // the second to 0, which is returned. With `#0` it starts below every match, never comes to 0
    // again and ends in the failure below.
    for (const auto& component : FindTarget(node, text.substr(0, mark), owner).Components())
        if (isWanted(*component) && --ordinal == 0) return component.get();
    node.Fail(fmt::format("'{}' has no {}", text, TypeName(type)));
}

void detail::FailOnMissingResource(const DataNode& node, const std::type_info& type) {
    node.Fail(fmt::format("there is no {} '{}'", TypeName(type), node.AsString()));
}

void detail::RequireLength(const DataNode& node, std::size_t length) {
    if (node.Items().size() != length) node.Fail(fmt::format("expected a list of {}", length));
}

}  // namespace engine
