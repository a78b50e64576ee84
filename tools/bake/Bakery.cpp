/*
 * Rebakes the sources whose recorded inputs or outputs no longer match, and deletes baked files
 * that no source accounts for. Run splits the sources by the old ledger, bakes the due ones in
 * parallel, clears strays and then saves the new ledger. A source that fails gets no record, so
 * its earlier outputs go as strays and the next run tries it again.
 */
#include "bake/Bakery.h"

#include <fmt/format.h>

#include <mutex>
#include <sstream>

#include "bake/Files.h"
#include "bake/Job.h"
#include "bake/Parallel.h"
#include "bake/mesh/MeshRecipe.h"
#include "bake/picture/Atlas.h"
#include "bake/picture/PictureRecipe.h"
#include "bake/sound/Song.h"
#include "bake/sound/SoundRecipe.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr std::string_view kLedgerName = ".ledger";

struct SourceKind {
    std::string_view ending;
    void (*bake)(Job&);
};

constexpr SourceKind kSourceKinds[] = {{kMeshEnding, BakeMeshes},
                                       {kPictureEnding, BakePictures},
                                       {".atlas.yaml", BakeAtlas},
                                       {kSoundEnding, BakeSounds},
                                       {".song.yaml", BakeSongs}};

const SourceKind* KindOfSource(std::string_view file) {
    // The first match wins, so an ending that is itself the tail of another must stand after it in
    // the table.
    for (const SourceKind& kind : kSourceKinds)
        if (file.ends_with(kind.ending)) return &kind;
    return nullptr;
}

}  // namespace

Bakery::Bakery(fs::path dataFolder, fs::path outputFolder, std::uint64_t version)
    : m_DataFolder(std::move(dataFolder)), m_OutputFolder(std::move(outputFolder)), m_Version(version) {}

Bakery::Result Bakery::Run() {
    // Strays are deleted, so a folder that holds anything but our own work is refused.
    if (!fs::exists(m_OutputFolder / kLedgerName)) {
        if (fs::exists(m_OutputFolder) && !fs::is_empty(m_OutputFolder))
            return {0, {m_OutputFolder.string() + ": holds files that were not baked"}};
        // Marks the folder as ours before any baked file lands in it; without this, a first run
        // cut short would be refused the next time. It also creates the folder, which RemoveStrays
        // lists.
        WriteLedger({});
    }

    const Ledger old = ReadLedger();
    Ledger ledger;
    std::vector<std::string> due;
    for (const std::string& file : ListFiles(m_DataFolder)) {
        if (!KindOfSource(file)) continue;
        if (const auto known = old.find(file); known != old.end() && IsCurrent(known->second))
            ledger.insert(*known);
        else
            due.push_back(file);
    }
    if (!due.empty()) WriteLedger(ledger);  // An interrupted run must not vouch for what it was replacing.

    Result result;
    std::mutex mutex;
    ParallelFor(static_cast<int>(due.size()), [&](int i) {
        try {
            Record record = Bake(due[i]);
            const std::lock_guard lock(mutex);
            ledger[due[i]] = std::move(record);
            ++result.baked;
        } catch (const std::runtime_error& error) {
            const std::lock_guard lock(mutex);
            result.errors.push_back(error.what());
        }
    });
    RemoveStrays(ledger, result);
    WriteLedger(ledger);
    // Threads finish in any order; sorting keeps the report the same from run to run.
    std::ranges::sort(result.errors);
    return result;
}

// A line is a kind, a number and a path, such as "reads 42 a b.yaml"; the path takes the rest of
// the line, so blanks inside it survive. Other lines belong to the last source line above them.
Bakery::Ledger Bakery::ReadLedger() const {
    std::istringstream text(ReadFile(m_OutputFolder / kLedgerName));
    Ledger ledger;
    std::uint64_t version = 0, hash = 0;
    // A missing ledger reads as empty text and ends here like one of another version: no records,
    // so every source is due.
    if (!(text >> version) || version != m_Version) return ledger;
    std::string source, kind, path;
    while (text >> kind >> hash && std::getline(text >> std::ws, path)) {
        if (kind == "source") source = path;
        if (kind == "reads") ledger[source].inputs[path] = hash;
        if (kind == "makes") ledger[source].outputs.push_back(path);
    }
    return ledger;
}

void Bakery::WriteLedger(const Ledger& ledger) const {
    std::string text = fmt::format("{}\n", m_Version);
    for (const auto& [source, record] : ledger) {
        text += fmt::format("source 0 {}\n", source);
        for (const auto& [path, hash] : record.inputs) text += fmt::format("reads {} {}\n", hash, path);
        for (const std::string& path : record.outputs) text += fmt::format("makes 0 {}\n", path);
    }
    WriteFile(m_OutputFolder / kLedgerName, text);
}

bool Bakery::IsCurrent(const Record& record) const {
    const auto unchanged = [this](const auto& input) {
        return Hash(ReadFile(m_DataFolder / input.first)) == input.second;
    };
    const auto present = [this](const std::string& output) { return fs::exists(m_OutputFolder / output); };
    return std::ranges::all_of(record.inputs, unchanged) && std::ranges::all_of(record.outputs, present);
}

Bakery::Record Bakery::Bake(const std::string& source) const {
    Job job(m_DataFolder, source);
    // Not null, since Run queues only files that have a kind. The loop below writes the outputs
    // after the recipe returns, so it writes nothing if the recipe throws.
    KindOfSource(source)->bake(job);
    Record record{job.Inputs(), {}};
    for (const auto& [path, bytes] : job.Outputs()) {
        WriteFile(m_OutputFolder / path, bytes);
        record.outputs.push_back(path);
    }
    return record;
}

void Bakery::RemoveStrays(const Ledger& ledger, Result& result) const {
    std::map<std::string, std::string> makers;
    // The ledger is ordered by source, so if a and b both make x, a counts as its maker and the
    // error reads "b:1: a makes x too". Records kept from earlier runs take part as well.
    for (const auto& [source, record] : ledger)
        for (const std::string& output : record.outputs)
            if (const auto [first, isNew] = makers.emplace(output, source); !isNew)
                result.errors.push_back(fmt::format("{}:1: {} makes {} too", source, first->second, output));
    // Drafts left by an interrupted WriteFile go too, unless a record names them.
    for (const std::string& file : ListFiles(m_OutputFolder))
        if (file != kLedgerName && !makers.contains(file)) fs::remove(m_OutputFolder / file);
}

}  // namespace bake
