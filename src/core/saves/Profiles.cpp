/*
 * Reads and changes the device's profile, whose attributes hold the user id, the score filter and
 * other settings. Each access works on a document parsed anew by ProfileDocument::Read, so a
 * change has to be stored through the very node that was edited; a node from another call does not
 * show it. The user name lies outside the document, in a preference of its own.
 */
#include "core/saves/Profiles.h"

#include "core/saves/ProfileDocument.h"
#include "core/shared/Parsers.h"
#include "core/shared/XmlHelpers.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "frontend/map/MissionTreeHUD.h"
#include "online/leaderboard/LeaderBoardStats.h"

using namespace engine;
using namespace SharedCode;

namespace {

constexpr std::string_view kUserNameKey = "UserName";

void LogProfileFound(const XmlNode& profile) {
    Log::Debug("profile == {}", profile ? "exists" : "null");
}

}  // namespace

std::string_view Profiles::PrefsKey() {
    return ProfileDocument::kKey;
}

bool Profiles::DataExists() {
    // Looks only for the key, so it is also true for a value that cannot be read.
    return Prefs().HasKey(PrefsKey());
}

XmlNode Profiles::GetProfile() {
    const XmlNode root = ProfileDocument::Read();
    XmlNode profile = root.Child("Profile");
    if (!profile) {
        profile = root.AppendChild("Profile");
        profile.SetAttribute("TutorialIncomplete", "1");
        // The store is refused while an unreadable value is in the way; the new profile then lives
        // only in this copy, and the next call makes another.
        ProfileDocument::Store(profile);
    }
    return profile;
}

XmlNode Profiles::GetNodeForProfile(const XmlNode& document, std::string_view profileName) {
    // Starts at the root, so any node of the document will do.
    return document.Root().ChildWith("Profile", "Name", profileName);
}

bool Profiles::ProfileExists(std::string_view profileName) {
    return static_cast<bool>(GetNodeForProfile(ProfileDocument::Read(), profileName));
}

void Profiles::SignInUserID(int userID, std::string_view userName) {
    // The id is part of the document and the name is not; both are set here so that they change
    // together.
    SetProfileAttribute("UserID", std::to_string(userID));
    Prefs().SetString(kUserNameKey, std::string(userName));
    LeaderBoardStats::SetUserID(userID);
    if (MissionTreeHUD::mSelf) MissionTreeHUD::mSelf->UpdateSigningButtons();
}

void Profiles::SignOutUser() {
    // Id 0 means signed out, since GetUserIDs asks for an id above 0.
    SignInUserID(0, "");
}

int Profiles::GetUserID() {
    const XmlNode profile = GetProfile();
    LogProfileFound(profile);
    return ParseInt(GetAttributeValue(profile, "UserID"));
}

std::string Profiles::GetUserName() {
    return Prefs().GetString(kUserNameKey);
}

bool Profiles::GetUserIDs(int& userID, std::string& userName) {
    userID = GetUserID();
    userName = GetUserName();
    Log::Debug("{} : {}", userID, userName);
    return userID > 0;
}

ScoreFilter Profiles::GetScoreFilter() {
    const XmlNode profile = GetProfile();
    LogProfileFound(profile);
    const auto filter = static_cast<ScoreFilter>(ParseInt(GetAttributeValue(profile, "ScoreFilter")));
    // The stored number may be one that the enum lacks: 2 gives Weekly, while 3 or -1 gives
    // AllTime.
    return filter >= ScoreFilter::AllTime && filter <= ScoreFilter::Weekly ? filter : ScoreFilter::AllTime;
}

void Profiles::SetScoreFilter(ScoreFilter scoreFilter) {
    SetProfileAttribute("ScoreFilter", std::to_string(static_cast<int>(scoreFilter)));
}

void Profiles::SetProfileAttribute(std::string_view attribName, std::string_view value) {
    const XmlNode profile = GetProfile();
    profile.SetAttribute(attribName, value);
    ProfileDocument::Store(profile);
}

std::string Profiles::GetProfileAttribute(std::string_view attribName, std::string_view defaultValue) {
    const XmlNode profile = GetProfile();
    return profile ? GetAttributeValue(profile, attribName) : std::string(defaultValue);
}

int Profiles::GetProfileAttribute_Int(std::string_view attribName, int defaultValue) {
    return ParseInt(GetProfileAttribute(attribName, std::to_string(defaultValue)));
}

void Profiles::SetRootAttribute(std::string_view attribName, std::string_view value) {
    // Without this check Read would supply an empty document, and Store would write it.
    if (!DataExists()) return;
    const XmlNode root = ProfileDocument::Read();
    root.SetAttribute(attribName, value);
    ProfileDocument::Store(root);
}

std::string Profiles::GetRootAttribute(std::string_view attribName, std::string_view defaultValue) {
    return GetAttributeValue(DataExists() ? ProfileDocument::Read() : XmlNode(), attribName, defaultValue);
}
