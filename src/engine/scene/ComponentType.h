#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

/// What a Description leaves behind: the fields and methods of a type, with their C++ types erased.
namespace engine {

class DataNode;

struct FieldInfo {
    using Member = char Component::*;

    std::string_view name;
    bool required;
    Member member;
    void* (*locate)(void* record, Member member);
    void (*read)(const DataNode& node, void* value, Object* owner);
    void (*copy)(const void* from, void* to);
    void (*visitResources)(const void* value, const ResourceVisit& visit);
};

struct MethodInfo {
    using Member = void (Component::*)();

    std::string_view name;
    Member member;
    bool (*call)(Component& receiver, Member member, const Argument& argument);

    bool Call(Component& receiver, const Argument& argument) const { return call(receiver, member, argument); }
};

/// A component type, or a plain record inside one.
struct RecordType {
    struct Sibling {
        const std::type_info* type;
        bool (*isOn)(const Object& object);
    };

    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<Sibling> siblings;

    /// Sets the fields that the map names. References are looked for from `owner`.
    void Read(const DataNode& map, void* record, Object* owner) const;
    void Copy(const void* from, void* to) const;
    /// Shows each resource that the fields hold.
    void VisitResources(const void* record, const ResourceVisit& visit) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

struct ComponentType : RecordType {
    std::string_view name;
    const std::type_info* id = nullptr;
    std::unique_ptr<Component> (*make)() = nullptr;
    mutable std::uint8_t skippedSteps = 0;  ///< One bit for each step that the type turned out not to override.

    static ComponentType& Register(std::string_view name, const std::type_info& id);
    static const ComponentType* Find(std::string_view name);
    /// Throws a DataError for a type that was never registered.
    static const ComponentType& Of(const std::type_info& id);
    static bool AnyHasMethod(std::string_view method);
};

constexpr std::uint8_t StepBit(Step step) {
    return static_cast<std::uint8_t>(1 << static_cast<int>(step));
}

/// The name of a C++ type, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
