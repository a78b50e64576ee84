#pragma once

#include <optional>
#include <string>
#include <typeinfo>

namespace engine {
class Object;
}

struct TestMetaData {
    std::string _strTestMeta = "Test Meta";
};

namespace OmbrelTools {

/// Notes that an editor keeps about objects. The game has no such store, so it keeps nothing and finds nothing.
struct MetaDataHelper {
    static void SetObjectMetaData(const engine::Object&, const std::string&) {}
    template <class Record>
    static void SetSelectedObjectMetaData(const Record&, const std::type_info& /*filter*/) {}
    template <class Record>
    static void SetAllSelectedObjectMetaData(const Record&, const std::type_info& /*filter*/) {}
    static std::string GetSelectedObjectMetaDataString(const std::type_info& /*filter*/) { return {}; }
    template <class Record>
    static std::optional<Record> GetSelectedObjectMetaDataClass(const std::type_info& /*filter*/) {
        return std::nullopt;
    }
    static void ClearMetaDataOnSelection() {}
};

}  // namespace OmbrelTools
