#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Xml.h"

/// Reading and writing stored and received documents. A missing node or attribute gives the default, so the result of
/// a selection can be passed straight in. A path is element names separated by slashes.
namespace SharedCode {

/// When SetAttributeValue overwrites. An empty attribute is always overwritten, except by an empty value under None.
enum class SetAttributeCondition {
    IfNewValueGreater,
    IfNewValueLesser,
    None,             ///< Unless the value is empty.
    None_AllowBlank,  ///< Always.
    IfNewValue,       ///< While the attribute reads as 0.
};

std::string GetAttributeValue(const engine::XmlNode& node, std::string_view name, std::string_view defaultValue = {});
int GetAttributeValue_Int(const engine::XmlNode& node, std::string_view name);
std::int64_t GetAttributeValue_Long(const engine::XmlNode& node, std::string_view name);
float GetAttributeValue_Float(const engine::XmlNode& node, std::string_view name);

// The default is for a missing node only; a text that does not parse reads as 0.
int GetNodeValue_Int(const engine::XmlNode& node, int defaultValue = 0);
float GetNodeValue_Float(const engine::XmlNode& node, float defaultValue = 0.f);
bool GetNodeValue_Bool(const engine::XmlNode& node, bool defaultValue = false);

/// The element at the path, with whatever was missing created. Null when a step is no valid element name.
engine::XmlNode CreateNodeRecursively(const engine::XmlNode& parentNode, std::string_view name);
/// An empty value only makes sure that the element exists.
void SetNodeValue(const engine::XmlNode& parentNode, std::string_view name, std::string_view value);
void SetNodeValue(const engine::XmlNode& parentNode, std::string_view name, int value);
void SetNodeValue(const engine::XmlNode& parentNode, std::string_view name, float value);

/// Adds the attribute, empty, if it is missing. Gives its value.
std::string CreateAttribute(const engine::XmlNode& parentNode, std::string_view name);
void SetAttributeValue(const engine::XmlNode& parentNode, std::string_view name, std::string_view value,
                       SetAttributeCondition condition);

std::string EscapeXML(std::string_view value);

}  // namespace SharedCode
