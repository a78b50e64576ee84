#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "service/Database.h"
#include "service/Form.h"

namespace service {

struct ServiceOptions {
    std::map<std::string, std::string> passwords;  ///< By member name. They are never stored.
    std::vector<std::string> messages;
    std::string newestVersion;
    /// Sends each device its cloud copy even when it has saves of its own.
    bool returnCopies = false;
};

/// The actions of the game's data endpoint, over a database. It takes requests from any thread, one at a time, and one
/// that fails changes nothing.
class Service {
public:
    Service(const std::filesystem::path& databaseFile, ServiceOptions options);

    /// Each gives the reply, or throws a BadRequest. Only the board can be had by a plain GET.
    std::string Post(const Form& form);
    std::string Get(const Form& query);

private:
    using Action = std::string (Service::*)(const Form&);

    std::string InTransaction(Action action, const Form& form);
    /// The form's "uid", which must be a member's.
    std::int64_t Member(const Form& form);
    /// The row of the device that sent the form, made if need be.
    std::int64_t Device(const Form& form);
    void KeepMissionScores(std::int64_t member, const Form& form);

    std::string SignIn(const Form& form);
    std::string GetAppVersion(const Form& form);
    std::string CreateInstallID(const Form& form);
    std::string GetPushNotifications(const Form& form);
    std::string DiscardReport(const Form& form);

    // ServiceDevices.cpp
    std::string SaveGameData(const Form& form);
    std::string GetGameSaveData(const Form& form);
    std::string CheckMemberDeviceID(const Form& form);
    std::string SaveMemberDevice(const Form& form);
    std::string GetMemberDevices(const Form& form);
    std::string RestoreMemberDevice(const Form& form);
    std::string SaveDataClearQueue(const Form& form);
    std::string CheckDataClearQueue(const Form& form);
    std::string CompleteDataClearQueue(const Form& form);

    // ServiceScores.cpp
    std::string UploadStatistics(const Form& form);
    std::string UploadMissionScore(const Form& form);
    std::string GetLeaderboard(const Form& form);
    std::string GetMissionScores(const Form& form);

    std::mutex m_Mutex;
    Database m_Database;
    ServiceOptions m_Options;
    std::set<std::int64_t> m_CopiesHandedOut;  ///< By device.
};

}  // namespace service
