#pragma once

#include <string_view>

#include "online/addins/AddInType.h"

namespace SharedCode {

/// The inventory of add-ins: how many the player owns and has used. A use counts for good only once the profile is
/// saved, and a deleted save game gives its uses back.
class AddIns {
public:
    static constexpr std::string_view prefsAddIns_All = "AddIns_All";
    static constexpr std::string_view prefsAddIns_Used = "AddIns_Used";
    static constexpr std::string_view prefsAddIns_Events = "AddIns_Events";

    static std::string_view PrefsKey() { return prefsAddIns_All; }
    static std::string_view PrefsKeyUsed() { return prefsAddIns_Used; }
    static bool DataExists();

    /// False when the owned counts cannot be read. A device without any gets the starting counts of the settings.
    static bool Load(bool forceReload = false);
    /// How many are left to use; 1 for a permanent add-in.
    static int GetPurchasedAddins(AddInType type);
    /// Counts a use. The caller applies its effect.
    static void UseAddIn(AddInType type, int amountToUse);

    /// Stores the uses made since the last save, under the save game in use.
    static void Save_ProfileUsed();
    /// Gives back what a deleted save game used. The key is "SG_" and its id.
    static void Release_SaveSlotUsed(std::string_view saveGameKey);
    static void ReleaseAllUsed();

    /// Drops the uses that were not saved.
    static void ResetToMission();
    static void CheckpointReached();
    static void ResetToCheckpoint();
    static void ResetAllValues();

    /// Each stores a restored document, if it parses. The counts follow at the next forced load.
    static void Overwrite_Permanent(std::string_view xml);
    static void Overwrite_Used(std::string_view xml);

    static void LogEvent(std::string_view process, std::string_view result);
};

}  // namespace SharedCode
