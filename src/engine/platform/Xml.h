#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A handle on an XML element that keeps its whole document alive. Copies name the same element. A handle may be null:
/// it then reads as empty, finds nothing and ignores writes. Names are compared exactly and never interpreted.
class XmlNode {
public:
    XmlNode() = default;

    /// The root element of a document; null when the text is not well-formed, and `error` then says why.
    static XmlNode Parse(std::string_view text, std::string* error = nullptr);
    /// The root element of a new document; null for an invalid name.
    static XmlNode NewDocument(std::string_view rootName);
    static bool IsValidName(std::string_view name);

    explicit operator bool() const { return m_Element != nullptr; }
    bool operator==(const XmlNode& other) const { return m_Element == other.m_Element; }

    std::string Name() const;
    /// Null for the root element.
    XmlNode Parent() const;
    /// The root element of its document.
    XmlNode Root() const;

    /// The first child element of that name.
    XmlNode Child(std::string_view name) const;
    /// The first child element of that name whose attribute has this value.
    XmlNode ChildWith(std::string_view name, std::string_view attribute, std::string_view value) const;
    /// The first element at a path of child names separated by slashes.
    XmlNode Find(std::string_view path) const;
    std::vector<XmlNode> Children() const;
    std::vector<XmlNode> Children(std::string_view name) const;

    std::optional<std::string> Attribute(std::string_view name) const;
    /// The text of the element and of all its descendants.
    std::string Text() const;
    /// Without a declaration or indentation.
    std::string OuterXml() const;
    std::string InnerXml() const;

    /// Null, and no change, for an invalid name.
    XmlNode AppendChild(std::string_view name) const;
    /// `original` may be of another document.
    XmlNode AppendCopy(const XmlNode& original) const;
    /// Handles on the child and its descendants stay usable, but are no longer part of the document.
    void RemoveChild(const XmlNode& child) const;
    /// Adds the attribute when it is missing. False, and no change, for an invalid name.
    bool SetAttribute(std::string_view name, std::string_view value) const;
    /// Replaces all the content; an empty text leaves none.
    void SetText(std::string_view text) const;

private:
    struct Document;

    XmlNode(std::shared_ptr<Document> document, void* element) : m_Document(std::move(document)), m_Element(element) {}

    std::shared_ptr<Document> m_Document;
    void* m_Element = nullptr;
};

}  // namespace engine
