#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bake/Fields.h"
#include "bake/Parallel.h"

namespace bake {

/// What makes one asset: a whole source file, or one member of a family with the file's defaults under it.
struct Recipe {
    std::string file;  ///< The source, relative to the data folder.
    std::string path;  ///< The resource path.
    DataNode node;
    DataNode familyPalette;  ///< Kept apart from the member's own, since it yields to every other palette.
    int depth = 0;           ///< How many recipes lie between this one and the one being baked.
};

/// The baking of one source file. It notes every file that it reads, so that a change in any of them bakes it again,
/// and holds what it makes until all of it has succeeded. A family's members may be baked on several threads at once.
class Job {
public:
    Job(std::filesystem::path dataFolder, std::string source);

    /// The source's path without its ending.
    std::string Path() const;
    const DataNode& Root() { return Load(m_Source); }
    /// What the source bakes. A family's members with a lower-case first letter are only there to be used by others.
    std::vector<Recipe> Recipes();
    /// The recipe that `reference` names: a resource path, or a bare name from the user's own family.
    Recipe Use(const DataNode& reference, const Recipe& user, std::string_view ending);
    void Write(std::string path, std::string bytes);

    /// The hash of each file read.
    const std::map<std::string, std::uint64_t>& Inputs() const { return m_Inputs; }
    const std::map<std::string, std::string>& Outputs() const { return m_Outputs; }

private:
    const DataNode& Load(const std::string& file);
    Recipe Member(const std::string& file, const DataNode& member);

    std::filesystem::path m_DataFolder;
    std::string m_Source;
    std::map<std::string, DataNode> m_Parsed;
    std::map<std::string, std::uint64_t> m_Inputs;
    std::map<std::string, std::string> m_Outputs;
    std::mutex m_Mutex;  ///< Over the three maps.
};

/// Calls `work` on each recipe, on several threads.
template <class Work>
void ForEachRecipe(const std::vector<Recipe>& recipes, const Work& work) {
    ParallelFor(static_cast<int>(recipes.size()), [&](int i) { work(recipes[i]); });
}

/// Calls `make` on each recipe, on several threads, and gives the results in the recipes' order.
template <class Make>
auto MakeEach(const std::vector<Recipe>& recipes, const Make& make) {
    std::vector<std::optional<decltype(make(recipes.front()))>> made(recipes.size());
    ParallelFor(static_cast<int>(recipes.size()), [&](int i) { made[i].emplace(make(recipes[i])); });
    std::vector<decltype(make(recipes.front()))> results;
    results.reserve(made.size());
    for (auto& result : made) results.push_back(std::move(*result));
    return results;
}

/// A family's member laid over the sibling that it is `like`, and so on.
DataNode WithLikeness(const DataNode& family, const DataNode& member);

}  // namespace bake
