#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// Keeps a folder of baked files in step with the sources in the data folder. A ledger beside the baked files holds
/// the hash of everything each source read, so neither dates nor the folder's place matter.
class Bakery {
public:
    struct Result {
        int baked = 0;
        std::vector<std::string> errors;
    };

    /// What was baked under another `version` is baked again.
    Bakery(std::filesystem::path dataFolder, std::filesystem::path outputFolder, std::uint64_t version);

    Result Run();

private:
    struct Record {
        std::map<std::string, std::uint64_t> inputs;
        std::vector<std::string> outputs;
    };
    using Ledger = std::map<std::string, Record>;

    Ledger ReadLedger() const;
    void WriteLedger(const Ledger& ledger) const;
    bool IsCurrent(const Record& record) const;
    Record Bake(const std::string& source) const;
    void RemoveStrays(const Ledger& ledger, Result& result) const;

    std::filesystem::path m_DataFolder;
    std::filesystem::path m_OutputFolder;
    std::uint64_t m_Version;
};

}  // namespace bake
