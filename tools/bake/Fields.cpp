/*
 * Reads recipe fields with a fallback for a missing key, and fails on the offending node when a
 * value is out of bounds. The overloads that take a key look it up and hand a found value to the
 * checking one. Fail does not return, so callers can use what they get back without checking
 * again.
 */
#include "bake/Fields.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

namespace bake {

float Number(const DataNode& map, std::string_view key, float fallback) {
    const DataNode* value = map.Find(key);
    return value ? value->AsFloat() : fallback;
}

float Positive(const DataNode& value) {
    if (value.AsFloat() <= 0.f) value.Fail("must be above 0");
    return value.AsFloat();
}

// The fallback is returned unchecked, so a caller may pass 0 or less to tell a missing field
// apart.
float Positive(const DataNode& map, std::string_view key, float fallback) {
    const DataNode* value = map.Find(key);
    return value ? Positive(*value) : fallback;
}

// Both bounds are allowed: from 1 to 4 takes 1 and 4 and fails on 0 and 5.
int Count(const DataNode& value, int least, int most) {
    if (value.AsInt() < least || value.AsInt() > most) value.Fail(fmt::format("must be from {} to {}", least, most));
    return value.AsInt();
}

int Count(const DataNode& map, std::string_view key, int fallback, int least, int most) {
    const DataNode* value = map.Find(key);
    return value ? Count(*value, least, most) : fallback;
}

bool Flag(const DataNode& map, std::string_view key, bool fallback) {
    const DataNode* value = map.Find(key);
    return value ? value->AsBool() : fallback;
}

Vec2 Pair(const DataNode& map, std::string_view key, Vec2 fallback) {
    const DataNode* value = map.Find(key);
    return value ? value->AsVec2() : fallback;
}

Vec3 Triple(const DataNode& map, std::string_view key, Vec3 fallback) {
    const DataNode* value = map.Find(key);
    return value ? value->AsVec3() : fallback;
}

const std::vector<DataNode>& AtLeast(const DataNode& list, std::size_t count) {
    if (list.Items().size() < count) list.Fail(fmt::format("expected at least {} items", count));
    return list.Items();
}

const std::vector<DataNode>& Exactly(const DataNode& list, std::size_t count) {
    if (list.Items().size() != count) list.Fail(fmt::format("expected {} items", count));
    return list.Items();
}

std::vector<std::string> Words(std::string_view text) {
    // Braces, because with parentheses this line would declare a function.
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

void AllowAfterFirst(const DataNode& map, std::string_view names) {
    const std::vector<std::string> allowed = Words(names);
    // Starts at 1 because the first key names the kind, which KindOf has already matched; an empty
    // map passes.
    for (std::size_t i = 1; i < map.Entries().size(); ++i)
        if (const DataNode& entry = map.Entries()[i]; std::ranges::count(allowed, entry.Key()) == 0)
            entry.Fail(fmt::format("unknown field; there are {}", fmt::join(allowed, ", ")));
}

void FailUnknownKind(const DataNode& map, const std::vector<std::string_view>& names) {
    map.Fail(fmt::format("the first key must be one of {}", fmt::join(names, ", ")));
}

}  // namespace bake
