/*
 * Reads the layer table from its data file at the first lookup and keeps it for the rest of the
 * run. A layer's number is its place in the file, and both the names and the masks of meeting
 * layers are indexed by it.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

#include "engine/resources/DataNode.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct LayerTable {
    std::vector<std::string> names;
    std::array<LayerMask, 32> meets;

    int Find(std::string_view name) const {
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }
};

LayerTable ReadTable() {
    const DataNode file = DataNode::ParseFile(Resources::Require("layers", ".yaml"));
    LayerTable table;
    if (file.Entries().size() > table.meets.size()) file.Fail("more than 32 layers");
    // All names are collected before any partner is looked up, so a layer can name one that comes
    // later in the file.
    for (const DataNode& layer : file.Entries()) table.names.push_back(layer.Key());
    for (const DataNode& layer : file.Entries()) {
        for (const DataNode& partner : layer.Items()) {
            const int a = table.Find(layer.Key());
            const int b = table.Find(partner.AsString());
            if (b < 0) partner.Fail("unknown layer '" + partner.AsString() + "'");
            // Meeting is mutual, so one side's entry is enough: if layer 0 lists layer 3, mask 0
            // gets bit 3 and mask 3 gets bit 0.
            table.meets[a].Add(b);
            table.meets[b].Add(a);
        }
    }
    return table;
}

const LayerTable& Table() {
    static const LayerTable table = ReadTable();
    return table;
}

}  // namespace

int Layers::Find(std::string_view name) {
    return Table().Find(name);
}

const std::string& Layers::Name(int layer) {
    // The result is a reference, so the empty name must outlive the call.
    static const std::string none;
    return layer >= 0 && layer < std::ssize(Table().names) ? Table().names[layer] : none;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask.Add(Layers::Find(name));
    return mask;
}

LayerMask LayerMask::Meeting(int layer) {
    // The full mask serves as the range check for 0 to 31; a number in range that has no name
    // gives an empty mask.
    return All().Contains(layer) ? Table().meets[layer] : LayerMask();
}

}  // namespace engine
