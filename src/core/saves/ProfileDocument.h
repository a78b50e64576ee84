#pragma once

#include <string_view>

#include "engine/platform/Xml.h"

/// The stored document that holds all progress: Profiles, Profile, SaveGame. It is never cached; a change reads it,
/// edits it and stores it whole.
///
/// A stored value that cannot be read may still be the player's only copy. It reads as an empty document, the player is
/// told, and nothing is written over it until it has been set aside.
namespace ProfileDocument {

inline constexpr std::string_view kKey = "Profiles";
/// Where an unreadable value is kept. Later ones get "_2", "_3" and so on.
inline constexpr std::string_view kUnreadableKey = "Profiles_Unreadable";

/// The root element of the text; null unless it is a profile document.
engine::XmlNode Parse(std::string_view xml);
/// The root element of a fresh copy. Never null.
engine::XmlNode Read();

/// Stores the document to which the node belongs. False while an unreadable value is in the way.
bool Store(const engine::XmlNode& node);
/// Also sends it to the service as the cloud copy.
void StoreAndUpload(const engine::XmlNode& node);
/// Stores and uploads the text of a restored document as it is.
void Replace(std::string_view xml);

/// Moves an unreadable value out of the way, for a new save or a restore. Leaves a readable one alone.
void SetAsideIfUnreadable();

}  // namespace ProfileDocument
