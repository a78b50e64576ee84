/*
 * Reads and writes typed values in XML nodes by turning them to and from text. The getters fetch
 * an attribute or a node's text and pass it to the parsers, so unreadable content becomes 0 or
 * false. The node setters go through CreateNodeRecursively, which builds the path as needed;
 * SetAttributeValue creates the attribute first and then lets ShouldOverwrite decide whether the
 * new value goes in.
 */
#include "core/shared/XmlHelpers.h"

#include "core/shared/Formats.h"
#include "core/shared/Parsers.h"
#include "core/shared/Text.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace SharedCode {
namespace {

// Compares as floats, whatever type the caller has in mind. Equal values do not overwrite under
// the greater and lesser conditions, so 5 over 5 leaves the attribute alone.
bool ShouldOverwrite(std::string_view current, std::string_view value, SetAttributeCondition condition) {
    switch (condition) {
        case SetAttributeCondition::IfNewValueGreater:
            // The test for an empty attribute lets a first value in even when it is negative; read
            // as 0, the attribute would refuse -3.
            return current.empty() || ParseFloat(current) < ParseFloat(value);
        case SetAttributeCondition::IfNewValueLesser: return current.empty() || ParseFloat(current) > ParseFloat(value);
        case SetAttributeCondition::None: return !value.empty();
        case SetAttributeCondition::None_AllowBlank: return true;
        // An empty or unreadable attribute also reads as 0, and so is overwritten.
        case SetAttributeCondition::IfNewValue: return ParseFloat(current) == 0.f;
    }
    return false;
}

}  // namespace

std::string GetAttributeValue(const XmlNode& node, std::string_view name, std::string_view defaultValue) {
    return node.Attribute(name).value_or(std::string(defaultValue));
}

int GetAttributeValue_Int(const XmlNode& node, std::string_view name) {
    return ParseInt(GetAttributeValue(node, name));
}

std::int64_t GetAttributeValue_Long(const XmlNode& node, std::string_view name) {
    return ParseLong(GetAttributeValue(node, name));
}

float GetAttributeValue_Float(const XmlNode& node, std::string_view name) {
    return ParseFloat(GetAttributeValue(node, name));
}

int GetNodeValue_Int(const XmlNode& node, int defaultValue) {
    return node ? ParseInt(node.Text()) : defaultValue;
}

float GetNodeValue_Float(const XmlNode& node, float defaultValue) {
    return node ? ParseFloat(node.Text()) : defaultValue;
}

bool GetNodeValue_Bool(const XmlNode& node, bool defaultValue) {
    return node ? ParseBool(node.Text()) : defaultValue;
}

// Walks down from the parent, reusing a child that exists and appending one that does not. "a/b"
// under a node that already has "a" adds only "b".
XmlNode CreateNodeRecursively(const XmlNode& parentNode, std::string_view name) {
    XmlNode node = parentNode;
    for (std::string_view step : Split(name, '/')) {
        // Leading, trailing and doubled slashes are ignored, and an empty path gives the parent
        // itself.
        if (step.empty()) continue;
        const XmlNode child = node.Child(step);
        node = child ? child : node.AppendChild(step);
    }
    // A null parent is passed over in silence; only a bad path under a real node is logged.
    if (parentNode && !node) Log::Debug("\"{}\" is no path of element names", name);
    return node;
}

void SetNodeValue(const XmlNode& parentNode, std::string_view name, std::string_view value) {
    const XmlNode node = CreateNodeRecursively(parentNode, name);
    // Text that the element already has stays when the value is empty, so this cannot be used to
    // clear it.
    if (!value.empty()) node.SetText(value);
}

void SetNodeValue(const XmlNode& parentNode, std::string_view name, int value) {
    SetNodeValue(parentNode, name, std::to_string(value));
}

void SetNodeValue(const XmlNode& parentNode, std::string_view name, float value) {
    SetNodeValue(parentNode, name, FormatFloat(value));
}

std::string CreateAttribute(const XmlNode& parentNode, std::string_view name) {
    if (!parentNode.Attribute(name)) parentNode.SetAttribute(name, "");
    return GetAttributeValue(parentNode, name);
}

void SetAttributeValue(const XmlNode& parentNode, std::string_view name, std::string_view value,
                       SetAttributeCondition condition) {
    // The attribute is created before the condition is tested, so it exists afterwards, possibly
    // empty, even when the value is refused.
    if (ShouldOverwrite(CreateAttribute(parentNode, name), value, condition)) parentNode.SetAttribute(name, value);
}

// Escapes in a single pass over the source, so the ampersands of the inserted entities are not
// escaped again. Text that is already escaped gets escaped a second time.
std::string EscapeXML(std::string_view value) {
    std::string escaped;
    for (const char character : value) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

}  // namespace SharedCode
