#pragma once

#include "engine/scene/Fields.h"

namespace engine {

/// The resource that an `extends` entry names. A missing one, and a chain that comes back to itself, is a DataError.
template <class T>
Ref<T> LoadBase(const DataNode& entry) {
    constexpr int kLongestChain = 32;
    static int depth = 0;
    struct Link {
        Link() { ++depth; }
        ~Link() { --depth; }
    } link;
    if (depth > kLongestChain) entry.Fail("extends itself");
    Ref<T> base = Resources::Load<T>(entry.AsString());
    if (!base) detail::FailOnMissingResource(entry, typeid(T));
    return base;
}

}  // namespace engine
