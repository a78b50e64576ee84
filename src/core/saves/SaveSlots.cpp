/*
 * Creates, finds and deletes save games as child elements of the profile, and turns their
 * attributes into texts and difficulties. Lookups parse the document anew and return nodes of that
 * copy; an edit is stored through a node of the same copy. The save in use is remembered by id and
 * difficulty, not as a node, so it is looked up again when it is needed.
 */
#include "core/saves/SaveSlots.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/saves/ProfileDocument.h"
#include "core/saves/Profiles.h"
#include "core/shared/EnumArray.h"
#include "core/shared/Saturate.h"
#include "core/shared/XmlHelpers.h"
#include "engine/resources/EnumNames.h"
#include "online/addins/AddIns.h"

using namespace engine;
using namespace SharedCode;

namespace {

constexpr EnumArray<Difficulty, std::string_view> kDescriptions{{"Casual", "Challenging", "Hard", "Insane"}};

/// At least 1 and `counter`, and above that attribute of every child. Should that not fit into an int, the lowest
/// number that no child has.
int NextNumber(const XmlNode& profile, std::string_view attribute, int counter) {
    std::vector<int> taken;
    for (const XmlNode& child : profile.Children()) taken.push_back(GetAttributeValue_Int(child, attribute));
    int next = std::max(counter, 1);
    // With a counter of 5 and children 3 and 7 the result is 8. Short of the overflow below, the
    // stored counter keeps the numbers of deleted saves from coming back.
    for (const int number : taken) next = std::max(next, SaturatingAdd(number, 1));
    // The largest int is refused as well, because CreateSaveGame stores the number plus 1.
    if (next < std::numeric_limits<int>::max()) return next;
    // Numbers 1, 2 and the largest int give 3 here. The list is finite, so a gap is found.
    for (next = 1; std::ranges::count(taken, next) > 0;) ++next;
    return next;
}

}  // namespace

std::string SaveSlots::GetDescriptionForDifficulty(Difficulty difficulty) {
    return std::string(kDescriptions.Covers(difficulty) ? kDescriptions[difficulty] : "Undefined");
}

Difficulty SaveSlots::GetDifficultyForDescription(std::string_view description) {
    return static_cast<Difficulty>(std::ranges::find(kDescriptions, description) - kDescriptions.begin());
}

Difficulty SaveSlots::ParseDifficultyEnum(std::string_view difficulty) {
    // Expects the name of the enum value, as CreateSaveGame writes it, not the description shown
    // to players.
    return EnumFromName<Difficulty>(difficulty).value_or(Difficulty::Length);
}

XmlNode SaveSlots::GetSaveGameNodeForID(std::string_view ID) {
    return Profiles::GetProfile().ChildWith(SaveGameKey, "ID", ID);
}

XmlNode SaveSlots::GetSaveGameNodeForButtonIndex(int itemIndex) {
    const std::vector<XmlNode> saves = Profiles::GetProfile().Children(SaveGameKey);
    return itemIndex >= 0 && itemIndex < std::ssize(saves) ? saves[itemIndex] : XmlNode();
}

std::vector<std::string> SaveSlots::GetAllSaveGameIDsForProfile() {
    std::vector<std::string> ids;
    for (const XmlNode& save : Profiles::GetProfile().Children(SaveGameKey))
        ids.push_back(GetAttributeValue(save, "ID"));
    return ids;
}

int SaveSlots::NextGlobalIdentity() {
    const XmlNode root = ProfileDocument::Read();
    int identity = GetAttributeValue_Int(root, "NextIdentity");
    // A profile may carry a counter too: 4 at the root and 9 in a profile give 9.
    for (const XmlNode& child : root.Children())
        identity = std::max(identity, GetAttributeValue_Int(child, "NextIdentity"));
    return identity;
}

void SaveSlots::CreateSaveGame(Difficulty difficulty) {
    // Must come before GetProfile, or the new save would be built in a document that Store
    // refuses.
    ProfileDocument::SetAsideIfUnreadable();
    const XmlNode profile = Profiles::GetProfile();
    const int id = NextNumber(profile, "ID", NextGlobalIdentity());
    const int caption = NextNumber(profile, "CaptionID", GetAttributeValue_Int(profile, "CaptionIdentity"));

    const XmlNode save = profile.AppendChild(SaveGameKey);
    save.SetAttribute("ID", std::to_string(id));
    save.SetAttribute("Difficulty", EnumName(difficulty));
    save.SetAttribute("CaptionID", std::to_string(caption));
    // A first save gets id 1 and caption 1, and both counters become 2.
    profile.SetAttribute("CaptionIdentity", std::to_string(caption + 1));
    profile.Root().SetAttribute("NextIdentity", std::to_string(id + 1));
    ProfileDocument::StoreAndUpload(profile);
}

void SaveSlots::DeleteSaveGame(std::string_view ID) {
    if (const XmlNode save = GetSaveGameNodeForID(ID)) {
        // The parent is fetched before the removal, because Store needs a node that is still in
        // the document.
        const XmlNode profile = save.Parent();
        profile.RemoveChild(save);
        ProfileDocument::Store(profile);
    }
    // Runs also when no such save is found; id 3 releases "SG_3".
    AddIns::Release_SaveSlotUsed(fmt::format("SG_{}", ID));
}

void SaveSlots::SelectSaveGame(const XmlNode& saveGameNode) {
    mCurrentSaveGameID = GetAttributeValue(saveGameNode, "ID");
    mCurrentDifficulty = GetSaveGameDifficulty(saveGameNode);
}

Difficulty SaveSlots::GetSaveGameDifficulty(const XmlNode& saveGameNode) {
    const Difficulty stored = ParseDifficultyEnum(GetAttributeValue(saveGameNode, "Difficulty"));
    return stored == Difficulty::Length ? Difficulty::Easy : stored;
}

std::string SaveSlots::GetSaveGameCaption(const XmlNode& saveGameNode) {
    const int caption = GetAttributeValue_Int(saveGameNode, "CaptionID");
    // A save without a caption number uses its id: ID 2 reads "Save 3".
    return fmt::format("Save {}", caption > 0 ? caption : SaturatingAdd(GetAttributeValue_Int(saveGameNode, "ID"), 1));
}

std::string SaveSlots::FormatPlayTime(float seconds) {
    // 3723.9 becomes 3723 and reads 01:02:03; the hours can grow past two digits, as in 100:00:00.
    const int whole = std::isfinite(seconds) ? std::max(TruncateToInt(seconds), 0) : 0;
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}
