/*
 * Counts owned and used add-ins in memory, on top of XML documents kept in the preferences. Beside
 * the totals by type, the used document holds an "SG_" element for a save game with that game's
 * share of them. UseAddIn raises a count in memory only; Save_ProfileUsed moves it into the totals
 * and the current game's share, and Release_SaveSlotUsed takes such a share off the totals again.
 * The checkpoint methods copy the unsaved counts out and back, while a forced Load starts them at
 * zero.
 */
#include "online/addins/AddIns.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "core/saves/SaveSlots.h"
#include "core/shared/EnumArray.h"
#include "core/shared/Formats.h"
#include "core/shared/Prefs.h"
#include "core/shared/Saturate.h"
#include "core/shared/XmlHelpers.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "online/addins/AddInsDebugger.h"

using namespace engine;

namespace SharedCode {
namespace {

using Counts = EnumArray<AddInType, int>;

struct Inventory {
    Counts owned{};
    Counts applied{};  ///< Used and saved.
    Counts unsaved{};
    Counts unsavedAtCheckpoint{};
};

constexpr std::string_view kSlotPrefix = "SG_";

// Empty until the first Load and after ResetAllValues; methods that index it without a test call
// Load first.
std::optional<Inventory> mInventory;

/// Null when the stored value is damaged.
XmlNode ReadDocument(std::string_view key, std::string_view emptyDocument = "<AddIns/>") {
    return XmlNode::Parse(Prefs_ReadXml(key, emptyDocument));
}

// A null root writes nothing, so a document that did not parse cannot replace the stored text.
void WriteDocument(std::string_view key, const XmlNode& root) {
    if (root) Prefs_WriteString(key, root.OuterXml());
}

Counts ReadCounts(const XmlNode& parent) {
    Counts counts{};
    for (const AddInType type : kEnumValues<AddInType>) counts[type] = GetNodeValue_Int(parent.Child(EnumName(type)));
    return counts;
}

// The settings keys become element names, and ReadCounts finds a count only under the EnumName of
// its type.
void WriteStartingCounts() {
    const XmlNode root = XmlNode::NewDocument("AddIns");
    for (const DataNode& count : Settings::Get("startingAddIns").Entries())
        SetNodeValue(root, count.Key(), count.AsInt());
    WriteDocument(AddIns::prefsAddIns_All, root);
}

// The totals by type sit under the same root, so the prefix test keeps a zero total from being
// taken for a slot. A slot without children counts as unused too.
bool IsUnusedSlot(const XmlNode& node) {
    return node.Name().starts_with(kSlotPrefix) &&
           std::ranges::none_of(node.Children(), [](const XmlNode& count) { return GetNodeValue_Int(count) > 0; });
}

// The result never rises above the total or falls below zero: 5 less 2 gives 3, 5 less 7 gives 0,
// and 5 less -3 stays 5. Widening before the negation lets even the lowest int be negated.
int Lowered(int total, int amount) {
    return Clamp(SaturatingAdd(total, -std::int64_t{amount}), 0, std::max(total, 0));
}

}  // namespace

bool AddIns::DataExists() {
    return Prefs().HasKey(prefsAddIns_All);
}

bool AddIns::Load(bool forceReload) {
    if (mInventory && !forceReload) return true;
    // Only a missing key brings the starting counts; a damaged document still has its key and is
    // left alone.
    if (!DataExists()) WriteStartingCounts();
    const XmlNode owned = ReadDocument(prefsAddIns_All);
    // Building a new Inventory zeroes the unsaved and checkpoint counts, which is how
    // ResetToMission drops them. It is set even when the owned document is damaged, so callers can
    // use it after Load.
    mInventory = Inventory{.owned = ReadCounts(owned), .applied = ReadCounts(ReadDocument(prefsAddIns_Used))};
    return static_cast<bool>(owned);
}

int AddIns::GetPurchasedAddins(AddInType type) {
    Load();
    if (!Counts::Covers(type)) return 0;
    if (GetAddInCategory(type) == AddInCategory::Managed) return 1;
    // Unsaved uses count at once: 5 owned, 2 applied and 1 unsaved leave 2. The subtraction runs
    // in 64 bits so that it cannot overflow.
    return Saturate(std::int64_t{mInventory->owned[type]} - mInventory->applied[type] - mInventory->unsaved[type]);
}

void AddIns::UseAddIn(AddInType type, int amountToUse) {
    Load();
    mInventory->unsaved[type] += amountToUse;
    LogEvent("UseAddIn", fmt::format("{} += {}", EnumName(type), amountToUse));
}

void AddIns::Save_ProfileUsed() {
    const XmlNode root = ReadDocument(prefsAddIns_Used);
    // Returning before the loop keeps the unsaved uses in memory for a later save.
    if (!root) return;
    const std::string slotName = fmt::format("{}{}", kSlotPrefix, SaveSlots::mCurrentSaveGameID);
    // Without an id that makes a valid element name, the uses go into the totals but under no
    // slot.
    const bool hasSlot = !SaveSlots::mCurrentSaveGameID.empty() && XmlNode::IsValidName(slotName);
    if (mInventory) {
        for (const AddInType type : kEnumValues<AddInType>) {
            const std::string_view name = EnumName(type);
            // Taking the uses out as they are read keeps a second save from adding them again.
            // With 3 applied, 2 unsaved and 1 in the slot, this leaves 5, 0 and 3.
            const int uses = std::exchange(mInventory->unsaved[type], 0);
            mInventory->applied[type] = SaturatingAdd(mInventory->applied[type], uses);
            SetNodeValue(root, name, mInventory->applied[type]);
            const XmlNode slot = hasSlot ? CreateNodeRecursively(root, slotName) : XmlNode();
            SetNodeValue(slot, name, SaturatingAdd(GetNodeValue_Int(slot.Child(name)), uses));
        }
    }
    WriteDocument(prefsAddIns_Used, root);
}

void AddIns::Release_SaveSlotUsed(std::string_view saveGameKey) {
    const XmlNode root = ReadDocument(prefsAddIns_Used);
    if (const XmlNode slot = root.Child(saveGameKey)) {
        const Counts totals = ReadCounts(root), refunds = ReadCounts(slot);
        for (const AddInType type : kEnumValues<AddInType>) {
            SetNodeValue(root, EnumName(type), Lowered(totals[type], refunds[type]));
            // Save_ProfileUsed writes its totals from memory, so without this the next save would
            // undo the refund.
            if (mInventory) mInventory->applied[type] = Lowered(mInventory->applied[type], refunds[type]);
        }
        root.RemoveChild(slot);
    }
    for (const XmlNode& child : root.Children())
        if (IsUnusedSlot(child)) root.RemoveChild(child);
    WriteDocument(prefsAddIns_Used, root);
}

void AddIns::ReleaseAllUsed() {
    Prefs().DeleteKey(prefsAddIns_Used);
}

void AddIns::ResetToMission() {
    Load(true);
}

void AddIns::CheckpointReached() {
    if (mInventory) mInventory->unsavedAtCheckpoint = mInventory->unsaved;
}

void AddIns::ResetToCheckpoint() {
    if (mInventory) mInventory->unsaved = mInventory->unsavedAtCheckpoint;
}

// With the owned key gone, the next Load writes the starting counts again.
void AddIns::ResetAllValues() {
    mInventory.reset();
    for (std::string_view key : {prefsAddIns_All, prefsAddIns_Used, prefsAddIns_Events}) Prefs().DeleteKey(key);
}

void AddIns::Overwrite_Permanent(std::string_view xml) {
    WriteDocument(prefsAddIns_All, XmlNode::Parse(xml));
}

void AddIns::Overwrite_Used(std::string_view xml) {
    WriteDocument(prefsAddIns_Used, XmlNode::Parse(xml));
}

void AddIns::LogEvent(std::string_view process, std::string_view result) {
    AddInsDebugger::Log(fmt::format("{} {}", process, result));
    const XmlNode root = ReadDocument(prefsAddIns_Events, "<AddInEvents/>");
    const XmlNode event = root.AppendChild("event");
    event.SetAttribute("DateTime", FormatDateTime(LocalNow()));
    event.SetAttribute("Process", process);
    event.SetAttribute("Result", result);
    WriteDocument(prefsAddIns_Events, root);
}

}  // namespace SharedCode
