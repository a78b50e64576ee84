#pragma once

#include <bit>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The one declaration of a type's configured fields and of its methods that can be called by name. It feeds loading,
/// copying, messages and delayed calls. In the component's source file:
///
///     ENGINE_COMPONENT(Bobber);
///
///     void Bobber::Describe(Description<Bobber>& type) {
///         type.Field("m_Height", &Bobber::m_Height);
///         type.Required("m_Anchor", &Bobber::m_Anchor);
///         type.Method("Stop", &Bobber::Stop);
///     }
///
/// A copy of an object gets the present values of the described fields, and the defaults of all others.
template <class T>
class Description {
public:
    explicit Description(RecordType& type) : m_Type(type) {}

    /// Fields.h lists the types that a field can have.
    template <class F, class Class>
    void Field(std::string_view name, F Class::*member) {
        AddField<F>(name, member, false);
    }

    /// A field that the data must give; for a list, with at least one item.
    template <class F, class Class>
    void Required(std::string_view name, F Class::*member) {
        AddField<F>(name, member, true);
    }

    /// A method with at most one parameter: bool, int, float, text or a list of texts. Its result is dropped.
    template <class Result, class Class, class... Parameter>
    void Method(std::string_view name, Result (Class::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        using Typed = Result (T::*)(Parameter...);
        MethodInfo info{name};
        info.member = std::bit_cast<MethodInfo::Member>(static_cast<Typed>(method));
        info.call = [](Component& receiver, MethodInfo::Member member, [[maybe_unused]] const Argument& argument) {
            const auto call = [&](std::remove_cvref_t<Parameter>... parameter) {
                if (!(ConvertArgument(argument, parameter) && ...)) return false;
                (static_cast<T&>(receiver).*std::bit_cast<Typed>(member))(parameter...);
                return true;
            };
            return call(std::remove_cvref_t<Parameter>()...);
        };
        m_Type.methods.push_back(info);
    }

    /// A component that must be on the same object.
    template <class Sibling>
    void Needs() {
        m_Type.siblings.push_back({&typeid(Sibling), [](const Object& on) { return on.Get<Sibling>() != nullptr; }});
    }

    /// Takes over the description of a component's base class.
    template <class BaseClass>
    void Base() {
        Description<BaseClass> base(m_Type);
        BaseClass::Describe(base);
    }

private:
    template <class F>
    void AddField(std::string_view name, F T::*member, bool required) {
        FieldInfo info{name, required, reinterpret_cast<FieldInfo::Member>(member)};
        info.locate = [](void* record, FieldInfo::Member erased) -> void* {
            using Stored = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
            return &(static_cast<T*>(static_cast<Stored*>(record))->*reinterpret_cast<F T::*>(erased));
        };
        info.read = &detail::ReadErased<F>;
        info.copy = &detail::CopyErased<F>;
        info.visitResources = &detail::VisitErased<F>;
        m_Type.fields.push_back(info);
    }

    RecordType& m_Type;
};

template <class T>
bool RegisterComponent(std::string_view name) {
    ComponentType& type = ComponentType::Register(name, typeid(T));
    type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    Description<T> description(type);
    if constexpr (detail::Record<T>) {
        T::Describe(description);
    } else {
        static_assert(
            !requires { &T::Describe; }, "a derived component needs a Describe of its own that calls Base");
    }
    return true;
}

}  // namespace engine

/// Makes a component type known to data files under its class name. A type with nothing to describe needs no Describe.
#define ENGINE_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ::engine::RegisterComponent<Class>(#Class)
