#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Empty when there is no such file.
std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders, and never leaves half a file under the final name.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// Every file under the folder, relative to it and sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

std::uint64_t Hash(std::string_view bytes);
std::uint64_t HashFolder(const std::filesystem::path& folder);

}  // namespace bake
