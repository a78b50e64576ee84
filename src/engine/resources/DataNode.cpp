/*
 * Turns YAML text into a tree of nodes that remember their file, line and key, so that a wrong
 * value is reported where it was written. Parser converts the whole tree at once, and the typed
 * readers check and convert a scalar or list only when asked, throwing a DataError through Fail.
 * Copies of a node share their content, which is not changed once parsed: Merged and WithChildren
 * build new nodes instead, so one tree can serve as the base of several others.
 */
#include "engine/resources/DataNode.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

// WithChildren fills this by position, so the order of the fields matters. The text is set for
// scalars, and the children for lists and maps.
struct DataNode::Content {
    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string tag;
    std::string text;
    std::vector<DataNode> children;
};

struct DataNode::Parser {
    std::shared_ptr<const std::string> file;

    DataNode Convert(const YAML::Node& source, const std::string& key, int keyLine) const {
        auto content = std::make_shared<Content>();
        content->file = file;
        // Marks count lines from 0, and may be -1 where there is none. A map's entry takes the
        // line of its key, as its value may start further down.
        content->line = keyLine > 0 ? keyLine : std::max(source.Mark().line, 0) + 1;
        // Only tags of the document's own are kept, so "!remove" becomes "remove". The parser
        // gives quoted scalars a bare "!", which is dropped.
        if (source.Tag().size() > 1 && source.Tag().front() == '!') content->tag = source.Tag().substr(1);

        DataNode node;
        // The node holds the content before its children are added, so that Find below sees the
        // entries converted so far.
        node.m_Content = content;
        node.m_Key = key;
        if (source.IsScalar()) {
            content->kind = Kind::Scalar;
            content->text = source.Scalar();
        } else if (source.IsSequence()) {
            content->kind = Kind::List;
            // Items carry the key of their list, so that errors name it, but each has a line of
            // its own.
            for (const YAML::Node& item : source) content->children.push_back(Convert(item, key, 0));
        } else if (source.IsMap()) {
            content->kind = Kind::Map;
            for (const auto& entry : source) {
                DataNode child = Convert(entry.second, entry.first.Scalar(), entry.first.Mark().line + 1);
                if (node.Find(child.Key())) child.Fail("written twice");
                content->children.push_back(std::move(child));
            }
        }
        return node;
    }
};

namespace {

// Returned by reference for nodes without content, so these have to outlast every call.
const std::string kNoText;
const std::vector<DataNode> kNoChildren;

template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
    // The number must take up the whole text: "12px", " 12" and an empty text all fail, as does a
    // value out of the type's range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

template <class Vector>
Vector ReadVector(const DataNode& node) {
    // A single number stands for the whole vector.
    if (node.IsScalar()) return Vector(node.AsFloat());
    if (!node.IsList() || std::ssize(node.Items()) != Vector::length())
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = node.Items()[i].AsFloat();
    return vector;
}

}  // namespace

DataNode DataNode::ParseFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A folder opens as a stream too, and reads as an empty file.
    std::error_code unreadable;
    // With an error code, a failing check returns false rather than throwing an exception of its
    // own, so the caller gets a DataError.
    if (!file || !std::filesystem::is_regular_file(path, unreadable))
        throw DataError(fmt::format("{}: cannot be read", path));
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

DataNode DataNode::Parse(std::string_view text, const std::string& fileName) {
    try {
        // The root has an empty key, which Fail leaves out of its messages.
        return Parser{std::make_shared<const std::string>(fileName)}.Convert(YAML::Load(std::string(text)), "", 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

DataNode::Kind DataNode::GetKind() const {
    // A node without content reads the same as a value left empty in the file.
    return m_Content ? m_Content->kind : Kind::Null;
}

const std::string& DataNode::Tag() const {
    return m_Content ? m_Content->tag : kNoText;
}

std::string DataNode::Where() const {
    return m_Content ? fmt::format("{}:{}", *m_Content->file, m_Content->line) : "(no file)";
}

const std::string& DataNode::AsString() const {
    if (!IsScalar()) Fail("expected a single value");
    return m_Content->text;
}

bool DataNode::AsBool() const {
    // Other spellings, such as "yes" or "True", are refused.
    if (AsString() != "true" && AsString() != "false") Fail(fmt::format("'{}' is not true or false", AsString()));
    return AsString() == "true";
}

int DataNode::AsInt() const {
    int value = 0;
    if (!ParseWhole(AsString(), value)) Fail(fmt::format("'{}' is not a whole number", AsString()));
    return value;
}

float DataNode::AsFloat() const {
    float value = 0.f;
    // "inf" and "nan" parse as floats, so they have to be refused separately.
    if (!ParseWhole(AsString(), value) || !std::isfinite(value)) Fail(fmt::format("'{}' is not a number", AsString()));
    return value;
}

Vec2 DataNode::AsVec2() const {
    return ReadVector<Vec2>(*this);
}

Vec3 DataNode::AsVec3() const {
    return ReadVector<Vec3>(*this);
}

Vec4 DataNode::AsVec4() const {
    return ReadVector<Vec4>(*this);
}

Color DataNode::AsColor() const {
    if (IsList() && (Items().size() == 3 || Items().size() == 4)) {
        const Vec4 parts = Items().size() == 3 ? Vec4(AsVec3(), 1.f) : AsVec4();
        return {parts.x, parts.y, parts.z, parts.w};
    }
    // Both choices are lasting strings, so the view does not dangle.
    const std::string_view text = IsScalar() ? AsString() : kNoText;
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) || !ParseWhole(text.substr(1), bits, 16))
        Fail("expected a colour: \"#rrggbb\" in quotes, \"#rrggbbaa\", or three or four numbers");
    // Without an alpha the colour is opaque: "#ff8000" becomes 0xff8000ff, which gives 1, 0.502, 0
    // and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

int DataNode::AsEnumValue(const std::vector<EnumMember>& members) const {
    std::vector<std::string_view> names;
    for (const EnumMember& member : members) {
        if (member.name == AsString()) return member.value;
        // Gathered only for the message, which lists every name once none has matched.
        names.push_back(member.name);
    }
    Fail(fmt::format("'{}' is none of {}", AsString(), fmt::join(names, ", ")));
}

const std::vector<DataNode>& DataNode::Children(Kind kind, std::string_view problem) const {
    // A key with nothing after it passes as an empty list or map, while a value of another kind is
    // an error.
    if (IsNull()) return kNoChildren;
    if (GetKind() != kind) Fail(problem);
    return m_Content->children;
}

const std::vector<DataNode>& DataNode::Items() const {
    return Children(Kind::List, "expected a list");
}

const std::vector<DataNode>& DataNode::Entries() const {
    return Children(Kind::Map, "expected keys with values");
}

// The pointer leads into this node's content and is valid only while that lives. An entry with an
// empty value is still found, unlike a missing one.
const DataNode* DataNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &DataNode::Key);
    return found == Entries().end() ? nullptr : &*found;
}

const DataNode& DataNode::At(std::string_view key) const {
    const DataNode* entry = Find(key);
    // Fails on the node that lacks the entry, so the message points at the enclosing map.
    if (!entry) Fail(fmt::format("'{}' is missing", key));
    return *entry;
}

// Catches a misspelt key at its own line instead of letting it go unnoticed.
void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& entry : Entries())
        if (std::ranges::find(keys, entry.Key()) == keys.end())
            entry.Fail(fmt::format("unknown field; there are {}", fmt::join(keys, ", ")));
}

// Lays `overrides` over this node, map by map: {a: 1, b: {c: 2, d: 3}} under {b: {c: 5}, e: 6}
// gives {a: 1, b: {c: 5, d: 3}, e: 6}. Old entries keep their places and new ones follow.
DataNode DataNode::Merged(const DataNode& overrides) const {
    if (IsMap() && overrides.IsNull()) return *this;
    // Lists and scalars are replaced whole, never joined, and so is a map tagged "replace".
    if (!IsMap() || !overrides.IsMap() || overrides.Tag() == "replace") return overrides;
    std::vector<DataNode> entries = Entries();
    for (const DataNode& entry : overrides.Entries()) {
        const auto old = std::ranges::find(entries, entry.Key(), &DataNode::Key);
        if (entry.Tag() == "remove") {
            if (old == entries.end()) entry.Fail("there is nothing of this name to remove");
            entries.erase(old);
        } else if (old == entries.end()) {
            entries.push_back(entry);
        } else {
            *old = old->Merged(entry);
        }
    }
    // The result takes its key, file and line from the overrides, while entries that they leave
    // alone still point to where they were first written.
    return overrides.WithChildren(std::move(entries));
}

DataNode DataNode::WithChildren(std::vector<DataNode> children) const {
    // There is no kind, file or line to carry over here, so the children are dropped.
    if (!m_Content) return *this;
    DataNode copy = *this;
    const Content& old = *m_Content;
    copy.m_Content = std::make_shared<Content>(Content{old.kind, old.file, old.line, old.tag, {}, std::move(children)});
    return copy;
}

DataNode DataNode::WithKey(std::string key) const {
    DataNode copy = *this;
    // The key lies in the node and not in the shared content, so other copies keep theirs.
    copy.m_Key = std::move(key);
    return copy;
}

// Always throws, so callers need no return after it. A message reads like "menu.yaml:12: size:
// expected 2 numbers".
void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}{}{}", Where(), m_Key, m_Key.empty() ? "" : ": ", problem));
}

}  // namespace engine
