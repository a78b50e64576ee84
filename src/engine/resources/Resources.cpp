/*
 * Finds content files in an ordered list of root folders and keeps one shared copy of each loaded
 * resource. The first root that has a file wins, so an added root overrides the ones behind it.
 * LoadCached fills the cache, and an entry stays until a release function drops it.
 */
#include "engine/resources/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeindex>

#include "engine/resources/DataNode.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots = [] {
        fs::path home = ProgramFolder();
        // Without a data folder beside it, a program in /usr/bin looks under /usr/share.
        if (!fs::exists(home / "data")) home = home.parent_path() / "share" / "vantorra";
        // Links are followed so that an error names the file that its author edits.
        return std::vector{fs::weakly_canonical(home / "data"), home / "baked", home / "packaged"};
    }();
    return roots;
}

std::map<std::pair<std::type_index, std::string>, Ref<void>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, Ref<void>> cache;
    return cache;
}

}  // namespace

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void AddRoot(const std::string& folder) {
    const fs::path root = fs::weakly_canonical(folder);
    // Added roots are kept in canonical form, so adding one again moves it to the front instead of
    // listing it twice.
    std::erase(Roots(), root);
    Roots().insert(Roots().begin(), root);
}

std::optional<std::string> Find(std::string_view path, std::string_view ending) {
    // Two dots in a row are refused anywhere, even inside a name such as "a..b".
    if (path.empty() || path.starts_with('/') || path.find("..") != std::string_view::npos) return std::nullopt;
    for (const fs::path& root : Roots()) {
        std::string file = fmt::format("{}/{}{}", root.native(), path, ending);
        // With an error code, a folder that cannot be read counts as not having the file, and the
        // search goes on.
        std::error_code unreadable;
        if (fs::is_regular_file(file, unreadable)) return file;
    }
    return std::nullopt;
}

std::string Require(std::string_view path, std::string_view ending) {
    std::optional<std::string> file = Find(path, ending);
    if (!file) throw DataError(fmt::format("{}{}: there is no such file in the game's data", path, ending));
    return *file;
}

std::vector<std::string> List(std::string_view ending) {
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        if (!fs::is_directory(root)) continue;
        for (const fs::path& file : fs::recursive_directory_iterator(root)) {
            const std::string path = file.lexically_relative(root);
            const std::size_t dot = path.find('.');
            // The ending starts at the first dot, so "X.material.yaml" has the ending
            // ".material.yaml". The set drops a path that several roots share.
            if (dot != std::string::npos && path.substr(dot) == ending) paths.insert(path.substr(0, dot));
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> ReadText(std::string_view path, std::string_view ending) {
    const std::optional<std::string> file = Find(path, ending);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(*file, std::ios::binary).rdbuf();
    return text.str();
}

// The type is part of the key, so one path can name both a mesh and a material.
Ref<void> detail::LoadCached(const std::type_info& type, std::string_view path, Loader loader) {
    const std::pair key(std::type_index(type), std::string{path});
    if (const auto found = Cache().find(key); found != Cache().end()) return found->second;
    Ref<void> resource = loader(key.second);
    // Null is not kept, so a missing resource is looked for again at the next request.
    if (resource) Cache().emplace(key, resource);
    return resource;
}

std::size_t CountLoaded(const std::type_info& type) {
    return std::ranges::count_if(Cache(), [&](const auto& entry) { return entry.first.first == type; });
}

// A use count of 1 is the cache's own reference.
void ReleaseUnused() {
    // A released material may have been the last user of a picture.
    while (std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void ReleaseAll() {
    Cache().clear();
}

}  // namespace engine::Resources
