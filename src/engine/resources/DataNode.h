#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/resources/EnumNames.h"

namespace engine {

/// Wrong data. The message is one line that names the file, the line and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a parsed YAML file that knows where it was written. Reading it as what it is not throws a DataError.
/// Nodes are immutable and share their content, so they are cheap to copy.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    DataNode() = default;
    static DataNode ParseFile(const std::string& path);
    static DataNode Parse(std::string_view text, const std::string& fileName);

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    /// The key under which the node stands; an item of a list has the list's key.
    const std::string& Key() const { return m_Key; }
    /// "template" for a value written as `!template Path`; else empty.
    const std::string& Tag() const;
    /// The file and line, as "file:line".
    std::string Where() const;

    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// A list of numbers, or one number for all of them.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    /// "#rrggbb", "#rrggbbaa", or a list of three or four numbers.
    Color AsColor() const;
    template <class E>
    E AsEnum() const {
        return static_cast<E>(AsEnumValue(EnumMembers<E>()));
    }

    /// The items of a list and the entries of a map, in written order. A null node has none.
    const std::vector<DataNode>& Items() const;
    const std::vector<DataNode>& Entries() const;
    /// The entry of a map; null when it has none.
    const DataNode* Find(std::string_view key) const;
    /// The entry of a map; fails when it has none.
    const DataNode& At(std::string_view key) const;
    /// Fails on the first key of a map that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// This node with `overrides` laid over it. Maps merge key by key, and an entry tagged `!remove` takes the key
    /// out. Nothing leaves a map as it is. Anything else, and a map tagged `!replace`, takes the place of the old.
    DataNode Merged(const DataNode& overrides) const;
    /// The same list or map with other children.
    DataNode WithChildren(std::vector<DataNode> children) const;
    DataNode WithKey(std::string key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Content;
    struct Parser;

    int AsEnumValue(const std::vector<EnumMember>& members) const;
    const std::vector<DataNode>& Children(Kind kind, std::string_view problem) const;

    std::shared_ptr<const Content> m_Content;
    std::string m_Key;
};

}  // namespace engine
