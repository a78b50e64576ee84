#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/DataNode.h"

namespace engine {

/// The scene and template files, each parsed once. It hands them out as plain trees, with `extends`, `params` and
/// `with` worked in.
class Documents {
public:
    /// Nothing when there is no such file.
    std::optional<DataNode> Template(const std::string& path);
    /// A file marked `abstract: true` is only a base for others, and may lack required fields.
    bool IsAbstract(const std::string& path);
    /// The scene's objects, as the children of one root.
    DataNode Scene(const std::string& name);

private:
    const DataNode* Parsed(const std::string& path, std::string_view ending);
    DataNode ExpandFile(const DataNode& file, const std::vector<DataNode>& arguments, std::string_view ending);
    DataNode ExpandObject(const DataNode& node, std::string_view ending);
    DataNode ExpandBases(const DataNode& node, std::string_view ending);

    std::map<std::string, DataNode> m_Files;
    int m_Depth = 0;
};

}  // namespace engine
