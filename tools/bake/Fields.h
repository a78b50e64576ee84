#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/resources/DataNode.h"

/// Reading the optional and bounded fields of a recipe.
namespace bake {

using engine::DataNode;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

float Number(const DataNode& map, std::string_view key, float fallback);
float Positive(const DataNode& value);
float Positive(const DataNode& map, std::string_view key, float fallback);
int Count(const DataNode& value, int least, int most);
int Count(const DataNode& map, std::string_view key, int fallback, int least, int most);
bool Flag(const DataNode& map, std::string_view key, bool fallback = false);
Vec2 Pair(const DataNode& map, std::string_view key, Vec2 fallback);
Vec3 Triple(const DataNode& map, std::string_view key, Vec3 fallback);
/// The items of a list that must have at least so many.
const std::vector<DataNode>& AtLeast(const DataNode& list, std::size_t count);
/// The items of a list that must have just so many.
const std::vector<DataNode>& Exactly(const DataNode& list, std::size_t count);
std::vector<std::string> Words(std::string_view text);

/// Fails on a key, other than the first, that is not among the blank-separated names.
void AllowAfterFirst(const DataNode& map, std::string_view names);
[[noreturn]] void FailUnknownKind(const DataNode& map, const std::vector<std::string_view>& names);

/// The row of `kinds` whose `name` is the map's first key. The other keys must be among its `fields` or the common
/// ones.
template <class Kinds>
const auto& KindOf(const DataNode& map, const Kinds& kinds, std::string_view commonFields) {
    std::vector<std::string_view> names;
    for (const auto& kind : kinds) {
        names.push_back(kind.name);
        if (map.Entries().empty() || map.Entries().front().Key() != kind.name) continue;
        AllowAfterFirst(map, std::string(kind.fields) + " " + std::string(commonFields));
        return kind;
    }
    FailUnknownKind(map, names);
}

}  // namespace bake
