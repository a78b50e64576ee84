/*
 * Turns parsed data files into plain trees by working in inheritance and parameters. Template and
 * Scene get a file from the cache in Parsed, reset the depth counter and call ExpandFile, which
 * puts in parameter values and passes the body to ExpandObject. That merges the object's own
 * entries onto the result of ExpandBases, which goes back to ExpandFile for each base. The cache
 * holds files as parsed, not as expanded, since one file can expand differently for different
 * arguments.
 */
#include "engine/scene/Documents.h"

#include <algorithm>
#include <cctype>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kTemplateEnding = ".yaml";
constexpr std::string_view kSceneEnding = ".scene.yaml";
constexpr int kDeepestExtension = 32;

// Each changed child gets its old key back, so `change` can replace a value but cannot rename an
// entry. A node without children comes back as it is.
template <class Change>
DataNode WithEach(const DataNode& node, Change change) {
    if (!node.IsMap() && !node.IsList()) return node;
    std::vector<DataNode> children = node.IsMap() ? node.Entries() : node.Items();
    for (DataNode& child : children) child = change(child).WithKey(child.Key());
    return node.WithChildren(std::move(children));
}

DataNode Without(const DataNode& map, std::initializer_list<std::string_view> keys) {
    std::vector<DataNode> entries = map.Entries();
    std::erase_if(entries, [keys](const DataNode& entry) { return std::ranges::count(keys, entry.Key()) > 0; });
    return map.WithChildren(std::move(entries));
}

// Replaces only a scalar that is a parameter as a whole: with `size: 3`, `$size` becomes 3, but
// `a$size` and `$5` stay text. The value may be a map or a list, and is not searched for further
// parameters.
DataNode Substituted(const DataNode& node, const DataNode& parameters) {
    if (!node.IsScalar()) return WithEach(node, [&](const DataNode& child) { return Substituted(child, parameters); });
    const std::string& text = node.AsString();
    // For a lone `$`, text[1] is the string's closing null, which is no letter, so the text stays.
    if (!text.starts_with('$') || !std::isalpha(static_cast<unsigned char>(text[1]))) return node;
    const DataNode* value = parameters.Find(text.substr(1));
    if (!value) node.Fail("'" + text + "' is not among the file's params");
    return *value;
}

/// A child that extends a file of its own takes the place of the base's child, instead of merging with it.
DataNode WithoutReplacedChildren(const DataNode& base, const DataNode& node) {
    const DataNode* own = node.IsMap() ? node.Find("children") : nullptr;
    if (!own) return base;
    return WithEach(base, [own](const DataNode& entry) {
        if (entry.Key() != "children") return entry;
        return WithEach(entry, [own](const DataNode& child) {
            const DataNode* over = own->Find(child.Key());
            if (!over || !over->IsMap()) return child;
            // WithEach gives the empty node the child's key, so the entry stays in the base and
            // the override's expanded tree is merged onto nothing. An override without `extends`
            // is searched further down for replaced grandchildren.
            return over->Find("extends") ? DataNode() : WithoutReplacedChildren(child, *over);
        });
    });
}

}  // namespace

const DataNode* Documents::Parsed(const std::string& path, std::string_view ending) {
    const std::string key = path + std::string(ending);
    if (const auto found = m_Files.find(key); found != m_Files.end()) return &found->second;
    const std::optional<std::string> file = Resources::Find(path, ending);
    // Map entries stay where they are when others are added, so ExpandFile can hold a reference to
    // one file while its bases are being parsed. A missing file is not remembered and is looked
    // for again next time.
    return file ? &m_Files.emplace(key, DataNode::ParseFile(*file)).first->second : nullptr;
}

std::optional<DataNode> Documents::Template(const std::string& path) {
    const DataNode* file = Parsed(path, kTemplateEnding);
    if (!file) return std::nullopt;
    if (IsAbstract(path)) file->At("abstract").Fail("the file can only be extended");
    // An exception during an earlier expansion skips the decrement in ExpandBases and leaves the
    // count too high.
    m_Depth = 0;
    // `Enemies/Bat` gets the key `Bat`. Without a slash, rfind gives npos, and adding one wraps to
    // 0, which keeps the whole path.
    return ExpandFile(*file, {}, kTemplateEnding).WithKey(path.substr(path.rfind('/') + 1));
}

bool Documents::IsAbstract(const std::string& path) {
    const DataNode* file = Parsed(path, kTemplateEnding);
    return file && file->Find("abstract") && file->At("abstract").AsBool();
}

DataNode Documents::Scene(const std::string& name) {
    const DataNode* file = Parsed("Scenes/" + name, kSceneEnding);
    if (!file) throw DataError("there is no scene '" + name + "'");
    file->AllowOnly({"extends", "with", "params", "children"});
    m_Depth = 0;
    return ExpandFile(*file, {}, kSceneEnding);
}

DataNode Documents::ExpandFile(const DataNode& file, const std::vector<DataNode>& arguments, std::string_view ending) {
    const DataNode body = Without(file, {"params", "abstract"});
    const DataNode* defaults = file.Find("params");
    if (!defaults) return ExpandObject(body, ending);
    // With `size: 3` as the default and `size: 5` given, `$size` becomes 5. Arguments that match
    // no parameter are ignored here; ExpandBases reports them.
    const DataNode parameters = WithEach(*defaults, [&](const DataNode& parameter) {
        const auto given = std::ranges::find(arguments, parameter.Key(), &DataNode::Key);
        return given == arguments.end() ? parameter : *given;
    });
    return ExpandObject(Substituted(body, parameters), ending);
}

DataNode Documents::ExpandObject(const DataNode& node, std::string_view ending) {
    if (!node.IsMap()) return node;
    const DataNode own = WithEach(Without(node, {"extends", "with"}), [this](const DataNode& entry) {
        if (entry.Key() != "children") return entry;
        // Children extend templates even inside a scene; only the scene's root extends other
        // scenes.
        return WithEach(entry, [this](const DataNode& child) { return ExpandObject(child, kTemplateEnding); });
    });
    // Takes `node` and not `own` for the comparison, because the expanded children in `own` have
    // already lost their `extends`.
    return WithoutReplacedChildren(ExpandBases(node, ending), node).Merged(own);
}

DataNode Documents::ExpandBases(const DataNode& node, std::string_view ending) {
    const DataNode* extends = node.Find("extends");
    const std::vector<DataNode>& arguments = node.Find("with") ? node.At("with").Entries() : DataNode().Entries();
    // Every base strikes out the names that its own `params` declare, so an argument is accepted
    // if at least one base takes it.
    std::vector<DataNode> unused = arguments;
    DataNode merged;
    if (extends) {
        // Counts levels of nesting, not bases side by side. The 33rd level fails, even where the
        // files form a long chain and no circle.
        if (++m_Depth > kDeepestExtension) extends->Fail("the files extend each other in a circle");
        for (const DataNode& path : extends->IsList() ? extends->Items() : std::vector{*extends}) {
            const DataNode* file = Parsed(path.AsString(), ending);
            if (!file) path.Fail("there is no file '" + path.AsString() + std::string(ending) + "'");
            // The base's `name` is dropped so that it does not become the name of the object that
            // extends it.
            merged = merged.Merged(Without(ExpandFile(*file, arguments, ending), {"name"}));
            if (const DataNode* parameters = file->Find("params"))
                std::erase_if(unused, [parameters](const DataNode& given) { return parameters->Find(given.Key()); });
        }
        --m_Depth;
    }
    if (!unused.empty()) unused.front().Fail("no file that this object extends has such a parameter");
    return merged;
}

}  // namespace engine
