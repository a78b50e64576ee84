/*
 * Keeps the registry of component types and applies their field descriptions to raw records. Each
 * field brings its own functions to locate, read, copy and visit its value, so the code here works
 * without knowing the C++ types. A record passed in must therefore be of the type that the
 * description was made for.
 */
#include "engine/scene/ComponentType.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/resources/DataNode.h"

namespace engine {
namespace {

// Nodes of a map do not move, so pointers and references to a type stay valid while others are
// registered. The keys are views, so the text of a name must outlive the registry.
std::map<std::string_view, ComponentType>& Registry() {
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

void RecordType::Read(const DataNode& map, void* record, Object* owner) const {
    for (const DataNode& entry : map.Entries()) {
        const auto field = std::ranges::find(fields, entry.Key(), &FieldInfo::name);
        if (field == fields.end()) entry.Fail(fmt::format("{} has no such field", map.Key()));
        field->read(entry, field->locate(record, field->member), owner);
    }
    // The check comes after the fields are set, so a failure leaves a partly filled record. A
    // required field fails when its key is absent, its value is null or its list is empty.
    for (const FieldInfo& field : fields) {
        if (!field.required) continue;
        const DataNode& value = map.At(field.name);
        if (value.IsNull() || (value.IsList() && value.Items().empty())) value.Fail("must be given");
    }
    // A type with siblings needs an owner that is not null.
    for (const Sibling& sibling : siblings)
        if (!sibling.isOn(*owner)) map.Fail(fmt::format("needs a {} on its object", TypeName(*sibling.type)));
}

void RecordType::Copy(const void* from, void* to) const {
    // The cast is needed because locate takes a mutable record; copy gets the source as const
    // again.
    for (const FieldInfo& field : fields)
        field.copy(field.locate(const_cast<void*>(from), field.member), field.locate(to, field.member));
}

void RecordType::VisitResources(const void* record, const ResourceVisit& visit) const {
    for (const FieldInfo& field : fields)
        field.visitResources(field.locate(const_cast<void*>(record), field.member), visit);
}

// Delayed calls keep this pointer and compare methods by it, so the list of methods must not
// change once calls are queued.
const MethodInfo* RecordType::FindMethod(std::string_view method) const {
    const auto found = std::ranges::find(methods, method, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

ComponentType& ComponentType::Register(std::string_view name, const std::type_info& id) {
    ComponentType& type = Registry()[name];
    // A new entry has a null id, so one that is already set means the name is taken.
    if (type.id) throw std::logic_error(fmt::format("two component types are named {}", name));
    type.name = name;
    type.id = &id;
    return type;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::Of(const std::type_info& id) {
    for (const auto& [name, type] : Registry())
        if (*type.id == id) return type;
    throw DataError(fmt::format("{} is not registered as a component", TypeName(id)));
}

bool ComponentType::AnyHasMethod(std::string_view method) {
    return std::ranges::any_of(Registry(), [method](const auto& entry) { return entry.second.FindMethod(method); });
}

std::string TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence std::free. When demangling fails, the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string_view text = name ? name.get() : type.name();
    // Authors of data know the engine's types by their short names.
    if (text.starts_with("engine::")) text.remove_prefix(std::string_view("engine::").size());
    // Copied because the view points into a buffer that is freed on return.
    return std::string(text);
}

}  // namespace engine
