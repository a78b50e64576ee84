/*
 * Wraps pugixml in small handles, each a shared pointer to the document and a raw pointer to one
 * element. Unwrap turns the raw pointer back into a pugixml node, and the tree lives until its
 * last handle is gone. Parse refuses documents that the other methods are not made for. Removed
 * elements move to a hidden node after the root, so that handles to them keep working. Lookups on
 * an empty handle find nothing, so they can be chained without a check between them.
 */
#include "engine/platform/Xml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

/// Deeper documents are refused, so that no walk of one can run out of stack.
constexpr int kMaxDepth = 256;

pugi::xml_node Unwrap(void* element) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element));
}

bool IsElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

bool IsElementNamed(pugi::xml_node node, std::string_view name) {
    return IsElement(node) && node.name() == name;
}

pugi::xml_attribute FindAttribute(pugi::xml_node element, std::string_view name) {
    // Compares by predicate, since a string_view need not end in the null that pugixml's lookup by
    // name expects.
    return element.find_attribute([name](pugi::xml_attribute attribute) { return attribute.name() == name; });
}

// The allowance falls by one a level. Starting from the document with 256, the root has 255 and a
// node at level 257 has -1, which ends the search. Text nodes count as a level too.
bool IsDeeperThan(pugi::xml_node node, int depth) {
    return depth < 0 || node.find_child([depth](pugi::xml_node child) { return IsDeeperThan(child, depth - 1); });
}

/// What the parser lets pass; null when there is nothing.
const char* FindFault(const pugi::xml_document& document) {
    // The parser's default options drop comments, declarations and blank text, so those may stand
    // around the root.
    if (!IsElement(document.first_child()) || document.first_child().next_sibling()) return "Not one root element";
    return IsDeeperThan(document, kMaxDepth) ? "Nested too deeply" : nullptr;
}

void AppendText(pugi::xml_node element, std::string& text) {
    // Goes through the children in document order, so text between nested elements keeps its
    // place.
    for (const pugi::xml_node child : element) IsElement(child) ? AppendText(child, text) : void(text += child.value());
}

void Print(pugi::xml_node node, std::ostream& out) {
    // Raw format adds no line breaks or indents, which would otherwise mix with the element's own
    // text.
    node.print(out, "", pugi::format_raw);
}

}  // namespace

struct XmlNode::Document {
    pugi::xml_document tree;

    /// Removed nodes are parked beside the root and not freed, since handles may still name them.
    pugi::xml_node Removed() {
        // Appended on the first removal and thus after the root, which has to stay the first
        // child: Root depends on it.
        if (!removed) removed = tree.append_child("removed");
        return removed;
    }

    pugi::xml_node removed;
};

XmlNode XmlNode::Parse(std::string_view text, std::string* error) {
    auto document = std::make_shared<Document>();
    // As a fragment, so that stray text around the root is kept and can be refused.
    const pugi::xml_parse_result result = document->tree.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (const char* fault = result ? FindFault(document->tree) : result.description()) {
        if (error) *error = fault;
        return {};
    }
    return {document, document->tree.first_child().internal_object()};
}

XmlNode XmlNode::NewDocument(std::string_view rootName) {
    if (!IsValidName(rootName)) return {};
    auto document = std::make_shared<Document>();
    return {document, document->tree.append_child(std::string(rootName).c_str()).internal_object()};
}

bool XmlNode::IsValidName(std::string_view name) {
    // Taken as unsigned, so that the bytes of a UTF-8 character beyond ASCII are 0x80 or more and
    // pass as letters. For example, a-1 is valid, while 1a and a:b are not.
    const auto canStart = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
    };
    const auto canFollow = [&](unsigned char c) {
        return canStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    };
    return !name.empty() && canStart(name.front()) && std::ranges::all_of(name, canFollow);
}

std::string XmlNode::Name() const {
    return Unwrap(m_Element).name();
}

XmlNode XmlNode::Parent() const {
    const pugi::xml_node parent = Unwrap(m_Element).parent();
    // The root's parent is the document, which is no element, and a removed node's parent is the
    // hidden one; both give an empty handle. IsElement is tested first because an empty handle has
    // no document to ask.
    if (!IsElement(parent) || parent == m_Document->removed) return {};
    return {m_Document, parent.internal_object()};
}

XmlNode XmlNode::Root() const {
    return *this ? XmlNode(m_Document, m_Document->tree.first_child().internal_object()) : XmlNode();
}

XmlNode XmlNode::Child(std::string_view name) const {
    for (const pugi::xml_node child : Unwrap(m_Element))
        if (IsElementNamed(child, name)) return {m_Document, child.internal_object()};
    return {};
}

XmlNode XmlNode::ChildWith(std::string_view name, std::string_view attribute, std::string_view value) const {
    // An element without the attribute gives no value at all, so it does not match even when an
    // empty one is sought.
    for (const XmlNode& child : Children(name))
        if (child.Attribute(attribute) == value) return child;
    return {};
}

XmlNode XmlNode::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return Child(path);
    // A dead end does not stop the search: for a/b, a first a without a b is passed over and the
    // next a is tried.
    for (const XmlNode& child : Children(path.substr(0, slash)))
        if (XmlNode found = child.Find(path.substr(slash + 1))) return found;
    return {};
}

std::vector<XmlNode> XmlNode::Children() const {
    std::vector<XmlNode> children;
    for (const pugi::xml_node child : Unwrap(m_Element))
        if (IsElement(child)) children.push_back({m_Document, child.internal_object()});
    return children;
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
    std::vector<XmlNode> children;
    for (const pugi::xml_node child : Unwrap(m_Element))
        if (IsElementNamed(child, name)) children.push_back({m_Document, child.internal_object()});
    return children;
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    const pugi::xml_attribute attribute = FindAttribute(Unwrap(m_Element), name);
    return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

std::string XmlNode::Text() const {
    std::string text;
    AppendText(Unwrap(m_Element), text);
    return text;
}

std::string XmlNode::OuterXml() const {
    std::ostringstream out;
    Print(Unwrap(m_Element), out);
    return out.str();
}

std::string XmlNode::InnerXml() const {
    std::ostringstream out;
    for (const pugi::xml_node child : Unwrap(m_Element)) Print(child, out);
    return out.str();
}

XmlNode XmlNode::AppendChild(std::string_view name) const {
    if (!IsValidName(name)) return {};
    return {m_Document, Unwrap(m_Element).append_child(std::string(name).c_str()).internal_object()};
}

// The copy is deep and belongs to this document, so the original may come from another one.
XmlNode XmlNode::AppendCopy(const XmlNode& original) const {
    return {m_Document, Unwrap(m_Element).append_copy(Unwrap(original.m_Element)).internal_object()};
}

void XmlNode::RemoveChild(const XmlNode& child) const {
    // The move keeps the node where it is in memory, so existing handles to it and to what lies
    // below it still work. pugixml moves nodes only within one document, which the parent check
    // ensures.
    if (*this && child.Parent() == *this) m_Document->Removed().append_move(Unwrap(child.m_Element));
}

bool XmlNode::SetAttribute(std::string_view name, std::string_view value) const {
    pugi::xml_attribute attribute = FindAttribute(Unwrap(m_Element), name);
    // Only a new attribute has its name checked. With a bad name it stays null, and set_value then
    // returns false.
    if (!attribute && IsValidName(name)) attribute = Unwrap(m_Element).append_attribute(std::string(name).c_str());
    return attribute.set_value(std::string(value).c_str());
}

void XmlNode::SetText(std::string_view text) const {
    // Elements are parked before remove_children, which frees whatever is left and would leave
    // their handles dangling.
    for (const XmlNode& child : Children()) RemoveChild(child);
    pugi::xml_node element = Unwrap(m_Element);
    element.remove_children();
    // An empty text leaves the element with no children.
    if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

}  // namespace engine
