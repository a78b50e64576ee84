#pragma once

#include <array>
#include <optional>
#include <type_traits>

#include "engine/math/Shapes.h"
#include "engine/resources/DataNode.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"

/// How each type of configured field is read from data and copied into a new object. A type of your own takes part by
/// having a `static void Describe(Description<T>&)` (a map in data) or a `static T Read(const DataNode&)`.
namespace engine {

void ReadField(const DataNode& node, bool& value, Object* owner);
void ReadField(const DataNode& node, int& value, Object* owner);
void ReadField(const DataNode& node, float& value, Object* owner);
void ReadField(const DataNode& node, std::string& value, Object* owner);
void ReadField(const DataNode& node, Vec2& value, Object* owner);
void ReadField(const DataNode& node, Vec3& value, Object* owner);
void ReadField(const DataNode& node, Vec4& value, Object* owner);
/// Euler angles.
void ReadField(const DataNode& node, Quat& value, Object* owner);
void ReadField(const DataNode& node, Color& value, Object* owner);
/// x, y, width, height.
void ReadField(const DataNode& node, Rect& value, Object* owner);
void ReadField(const DataNode& node, LayerMask& value, Object* owner);
void ReadField(const DataNode& node, MessageName& value, Object* owner);
/// The first of bool, int, float and text that fits; a list is a list of texts.
void ReadField(const DataNode& node, Argument& value, Object* owner);
/// `!template Path`, or a path of names that is looked for under `owner` and then under each of its ancestors in turn.
void ReadField(const DataNode& node, Handle<Object>& value, Object* owner);

namespace detail {

/// The component that a reference names. "Path#2" is the second one on that object that `isWanted`.
Component* ReadComponent(const DataNode& node, Object* owner, const std::type_info& type,
                         bool (*isWanted)(const Component&));
[[noreturn]] void FailOnMissingResource(const DataNode& node, const std::type_info& type);
void RequireLength(const DataNode& node, std::size_t length);

template <class T>
concept Record = requires(Description<T>& type) {
    T::Describe(type);
};

template <class T>
concept SelfReading = requires(const DataNode& node) {
    T::Read(node);
};

template <Record T>
const RecordType& RecordTypeOf() {
    static const RecordType type = [] {
        RecordType described;
        Description<T> description(described);
        T::Describe(description);
        return described;
    }();
    return type;
}

}  // namespace detail

template <class T>
struct Field {
    static void Read(const DataNode& node, T& value, Object* owner) {
        if constexpr (std::is_enum_v<T>) {
            value = node.AsEnum<T>();
        } else if constexpr (detail::SelfReading<T>) {
            value = T::Read(node);
        } else if constexpr (detail::Record<T>) {
            detail::RecordTypeOf<T>().Read(node, &value, owner);
        } else {
            ReadField(node, value, owner);
        }
    }
    static void Copy(const T& from, T& to) {
        if constexpr (detail::Record<T> && !detail::SelfReading<T>) {
            detail::RecordTypeOf<T>().Copy(&from, &to);
        } else {
            to = from;
        }
    }
    static void VisitResources(const T& value, const ResourceVisit& visit) {
        if constexpr (requires { value.VisitResources(visit); }) {
            value.VisitResources(visit);
        } else if constexpr (detail::Record<T> && !detail::SelfReading<T>) {
            detail::RecordTypeOf<T>().VisitResources(&value, visit);
        }
    }
};

template <class T>
struct Field<Handle<T>> {
    static void Read(const DataNode& node, Handle<T>& value, Object* owner) {
        if constexpr (std::is_same_v<T, Object>) {
            ReadField(node, value, owner);
        } else {
            const auto isWanted = [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; };
            value = static_cast<T*>(detail::ReadComponent(node, owner, typeid(T), isWanted));
        }
    }
    static void Copy(const Handle<T>& from, Handle<T>& to) {
        to = from && from->Counterpart() ? static_cast<T*>(from->Counterpart()) : from.Get();
    }
    static void VisitResources(const Handle<T>&, const ResourceVisit&) {}
};

/// A resource path; or, for a type with a `static Ref<T> Read(const DataNode&)`, the resource written in place.
template <class T>
struct Field<Ref<T>> {
    static void Read(const DataNode& node, Ref<T>& value, Object*) {
        if (node.IsNull()) return value.reset();
        if constexpr (detail::SelfReading<T>) {
            if (!node.IsScalar()) return void(value = T::Read(node));
        }
        value = Resources::Load<T>(node.AsString());
        if (!value) detail::FailOnMissingResource(node, typeid(T));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to) { to = from; }
    static void VisitResources(const Ref<T>& value, const ResourceVisit& visit) {
        if (value) visit(typeid(T), value);
    }
};

template <class T>
struct Field<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& values, Object* owner) {
        values.clear();
        for (const DataNode& item : node.Items()) {
            T value{};
            Field<T>::Read(item, value, owner);
            values.push_back(std::move(value));
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to) {
        if constexpr (std::is_arithmetic_v<T>) {
            to = from;
        } else {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) Field<T>::Copy(from[i], to[i]);
        }
    }
    /// A list holds choices, such as the sky of each stretch of missions, of which code shows one or a few: they are
    /// not shown.
    static void VisitResources(const std::vector<T>&, const ResourceVisit&) {}
};

template <class T, std::size_t N>
struct Field<std::array<T, N>> {
    static void Read(const DataNode& node, std::array<T, N>& values, Object* owner) {
        detail::RequireLength(node, N);
        for (std::size_t i = 0; i < N; ++i) Field<T>::Read(node.Items()[i], values[i], owner);
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to) {
        for (std::size_t i = 0; i < N; ++i) Field<T>::Copy(from[i], to[i]);
    }
    static void VisitResources(const std::array<T, N>& values, const ResourceVisit& visit) {
        for (const T& value : values) Field<T>::VisitResources(value, visit);
    }
};

template <class T>
struct Field<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value, Object* owner) {
        node.IsNull() ? value.reset() : Field<T>::Read(node, value.emplace(), owner);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to) {
        from ? Field<T>::Copy(*from, to.emplace()) : to.reset();
    }
    static void VisitResources(const std::optional<T>& value, const ResourceVisit& visit) {
        if (value) Field<T>::VisitResources(*value, visit);
    }
};

namespace detail {

template <class T>
void ReadErased(const DataNode& node, void* value, Object* owner) {
    Field<T>::Read(node, *static_cast<T*>(value), owner);
}

template <class T>
void CopyErased(const void* from, void* to) {
    Field<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to));
}

template <class T>
void VisitErased(const void* value, const ResourceVisit& visit) {
    Field<T>::VisitResources(*static_cast<const T*>(value), visit);
}

}  // namespace detail
}  // namespace engine
