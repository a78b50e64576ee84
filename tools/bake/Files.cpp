/*
 * Whole-file reading and writing, sorted listing and hashing, on which the ledger's comparisons
 * rest.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace bake {

// A file that cannot be opened yields an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes, so a full disk shows up before the draft replaces the old file.
    file.close();
    if (!file) throw std::runtime_error(path.string() + ": cannot be written");
    fs::rename(draft, path);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    // Directory order is unspecified, and HashFolder depends on the order.
    std::ranges::sort(files);
    return files;
}

std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // Unsigned, so bytes from 128 up are not sign-extended over the whole hash.
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

std::uint64_t HashFolder(const fs::path& folder) {
    std::string all;
    for (const std::string& file : ListFiles(folder)) all += file + ReadFile(folder / file);
    return Hash(all);
}

}  // namespace bake
