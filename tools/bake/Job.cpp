/*
 * Turns one source file into recipes and finds the recipes that others refer to. Recipes() and
 * Use() both go through Load(), which parses and hashes a file once, and Member(), which lays a
 * family member over the siblings it is like and then over the file's defaults. One mutex guards
 * the parsed nodes, the input hashes and the outputs, since members may be baked on several
 * threads.
 */
#include "bake/Job.h"

#include <fmt/format.h>

#include <cctype>

#include "bake/Files.h"

namespace bake {
namespace {

constexpr int kDeepestUse = 16;

DataNode Without(const DataNode& map, std::string_view key) {
    std::vector<DataNode> entries = map.Entries();
    std::erase_if(entries, [&](const DataNode& entry) { return entry.Key() == key; });
    return map.WithChildren(std::move(entries));
}

// Cuts two endings at once: "hulls/wasp.mesh.json" becomes "hulls/wasp".
std::string WithoutEnding(const std::string& file) {
    return file.substr(0, file.rfind('.', file.rfind('.') - 1));
}

}  // namespace

DataNode WithLikeness(const DataNode& family, const DataNode& member) {
    DataNode result = member;
    for (int depth = 0; const DataNode* like = result.Find("like"); ++depth) {
        const DataNode* base = family.Find(like->AsString());
        if (!base) like->Fail(fmt::format("there is no '{}' here", like->AsString()));
        if (depth == kDeepestUse) like->Fail("is like itself");
        // The old "like" is dropped before the merge, so the next turn sees only the one that the
        // base itself has, if any.
        result = base->Merged(Without(result, "like"));
    }
    return result;
}

Job::Job(std::filesystem::path dataFolder, std::string source)
    : m_DataFolder(std::move(dataFolder)), m_Source(std::move(source)) {}

std::string Job::Path() const {
    return WithoutEnding(m_Source);
}

std::vector<Recipe> Job::Recipes() {
    const DataNode* family = Root().Find("family");
    if (!family) return {{m_Source, Path(), Root()}};
    std::vector<Recipe> recipes;
    for (const DataNode& member : family->Entries()) {
        // The key becomes the last part of the recipe's path. Lower-case members are checked too,
        // since this comes before they are passed over.
        if (member.Key().empty() || member.Key().find_first_of("/\\.\"<&\t\n") != std::string::npos)
            member.Fail("this cannot be the name of a file");
        if (!std::islower(static_cast<unsigned char>(member.Key().front())))
            recipes.push_back(Member(m_Source, member));
    }
    return recipes;
}

Recipe Job::Use(const DataNode& reference, const Recipe& user, std::string_view ending) {
    if (user.depth == kDeepestUse) reference.Fail("uses itself");
    const auto exists = [this](const std::string& file) { return std::filesystem::exists(m_DataFolder / file); };
    const auto found = [&](Recipe recipe) {
        recipe.depth = user.depth + 1;
        return recipe;
    };

    const std::string& path = reference.AsString();
    const std::size_t slash = path.rfind('/');
    // A bare name is looked up in the user's own file. There slash is npos, and npos + 1 wraps to
    // 0, so the lookup below takes the whole name.
    const std::string familyFile = slash == path.npos ? user.file : path.substr(0, slash).append(ending);
    if (exists(familyFile))
        if (const DataNode* family = Load(familyFile).Find("family"))
            if (const DataNode* member = family->Find(path.substr(slash + 1)))
                return found(Member(familyFile, *member));
    // A family member wins over a whole file of the same path.
    if (const std::string file = path + std::string(ending); exists(file)) return found({file, path, Load(file)});
    reference.Fail(fmt::format("no {} source makes '{}'", ending, path));
}

void Job::Write(std::string path, std::string bytes) {
    const std::lock_guard lock(m_Mutex);
    m_Outputs[std::move(path)] = std::move(bytes);
}

const DataNode& Job::Load(const std::string& file) {
    // Held while reading and parsing, so a second thread waits for the result. The reference stays
    // good after the unlock, because map nodes do not move and nothing here erases them.
    const std::lock_guard lock(m_Mutex);
    if (const auto known = m_Parsed.find(file); known != m_Parsed.end()) return known->second;
    const std::string text = ReadFile(m_DataFolder / file);
    m_Inputs[file] = Hash(text);
    return m_Parsed[file] = DataNode::Parse(text, (m_DataFolder / file).string());
}

Recipe Job::Member(const std::string& file, const DataNode& member) {
    const DataNode& root = Load(file);
    const DataNode defaults = Without(Without(root, "family"), "palette");
    const DataNode* palette = root.Find("palette");
    return {file, WithoutEnding(file) + "/" + member.Key(), defaults.Merged(WithLikeness(root.At("family"), member)),
            palette ? *palette : DataNode()};
}

}  // namespace bake
