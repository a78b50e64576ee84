#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/Service.h"

namespace engine {

/// The player's stored texts and numbers, in one SQLite file. Reads and writes go to memory and never fail; what a
/// frame changed reaches the disk as one transaction. A value that was stored as another type reads as the fallback.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Notify = std::function<void(const std::string& notice)>;

    static constexpr std::string_view kFileName = "preferences.db";

    /// Moves a damaged file aside. `notify` gets what the player must be told. Throws a StartError when another
    /// running copy has the folder.
    Preferences(std::filesystem::path folder, Notify notify);
    ~Preferences();

    bool HasKey(std::string_view key) const { return m_Values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void DeleteKey(std::string_view key);

    /// The engine calls this at the end of a frame. False when the changes could not be written; they are then kept
    /// for the next call.
    bool Commit();

private:
    class Database;
    class FolderLock;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Load();
    void MoveDamagedFileAside();

    std::filesystem::path m_File;
    Notify m_Notify;
    std::unique_ptr<FolderLock> m_Lock;
    std::unique_ptr<Database> m_Database;
    std::map<std::string, Value, std::less<>> m_Values;
    std::set<std::string, std::less<>> m_Changed;
    bool m_Unread = false;  ///< The file may hold a save that could not be read, so it is never written to.
    bool m_Failing = false;
};

/// The running engine's store. Main thread only.
Preferences& Prefs();

}  // namespace engine
