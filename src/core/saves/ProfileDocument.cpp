/*
 * Keeps the profile document in the preferences as one string of XML, and sends copies to the web
 * service. Read and Store both go through ReadStored, which tells an absent value (a fresh empty
 * document) from one that cannot be read (null). While it gives null, Store refuses to write, so
 * SetAsideIfUnreadable has to run before a new document can take the place.
 */
#include "core/saves/ProfileDocument.h"

#include <utility>

#include "core/shared/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "online/service/WebInterface.h"

using namespace engine;

namespace ProfileDocument {
namespace {

constexpr std::string_view mEmptyProfileXML = R"(<Profiles NextIdentity="1" />)";

bool mPlayerTold = false;

/// Null when there is a stored value that cannot be read.
XmlNode ReadStored() {
    if (Prefs().GetString(kKey).empty()) return Parse(mEmptyProfileXML);
    return Parse(SharedCode::Prefs_ReadXml(kKey, mEmptyProfileXML));
}

void Upload(std::string_view xml) {
    if (WebInterface::mSelf) WebInterface::mSelf->StartUploadSaveData(xml);
}

}  // namespace

XmlNode Parse(std::string_view xml) {
    const XmlNode root = XmlNode::Parse(xml);
    // XML with another root element counts as unreadable too.
    return root.Name() == "Profiles" ? root : XmlNode();
}

XmlNode Read() {
    XmlNode root = ReadStored();
    // The flag follows the latest read: a row of failed reads shows one notice, and a good read in
    // between allows another.
    const bool told = std::exchange(mPlayerTold, !root);
    if (root) return root;
    if (!told)
        Device::ShowNotice(
            "Your saved games could not be read. They will be kept aside, not erased, if you start a new save.");
    return Parse(mEmptyProfileXML);
}

bool Store(const XmlNode& node) {
    if (!node || !ReadStored()) return false;
    SharedCode::Prefs_WriteString(kKey, node.Root().OuterXml());
    return true;
}

void StoreAndUpload(const XmlNode& node) {
    if (Store(node)) Upload(node.Root().OuterXml());
}

void Replace(std::string_view xml) {
    SetAsideIfUnreadable();
    SharedCode::Prefs_WriteString(kKey, xml);
    Upload(xml);
}

void SetAsideIfUnreadable() {
    if (ReadStored()) return;
    std::string key(kUnreadableKey);
    // With "Profiles_Unreadable" taken, the value goes to "Profiles_Unreadable_2", so no earlier
    // one is overwritten.
    for (int number = 2; Prefs().HasKey(key); ++number) key = fmt::format("{}_{}", kUnreadableKey, number);
    // Copied before the delete; afterwards ReadStored finds nothing stored, and Store works again.
    Prefs().SetString(key, Prefs().GetString(kKey));
    Prefs().DeleteKey(kKey);
    Log::Warning("the saved games could not be read, and are kept as {}", key);
}

}  // namespace ProfileDocument
