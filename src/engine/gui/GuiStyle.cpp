/*
 * Builds a GuiStyle from data by layering: the defaults or a base style come first, then each key
 * that the node gives replaces one value. Load parses a style file and hands it to Read, and Read
 * goes back through LoadBase when a node names another style. VisitResources then reports the
 * textures that a finished style draws with.
 */
#include "engine/gui/GuiStyle.h"

#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/resources/BaseChain.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

// An absent key leaves `value` as it was, which is what lets inherited values and defaults
// survive.
template <class T>
void ReadIfGiven(const DataNode& node, std::string_view key, T& value) {
    if (const DataNode* entry = node.Find(key)) Field<T>::Read(*entry, value, nullptr);
}

void ReadLook(const DataNode& node, GuiStyle::Look& look) {
    ReadIfGiven(node, "background", look.background);
    ReadIfGiven(node, "backgroundColor", look.backgroundColor);
    ReadIfGiven(node, "textColor", look.textColor);
}

}  // namespace

void GuiContent::Describe(Description<GuiContent>& type) {
    type.Field("text", &GuiContent::text);
    type.Field("image", &GuiContent::image);
}

Ref<GuiStyle> GuiStyle::Load(const std::string& path) {
    const auto file = Resources::Find(path, ".style.yaml");
    return file ? std::make_shared<GuiStyle>(Read(DataNode::ParseFile(*file))) : nullptr;
}

void GuiStyle::VisitResources(const ResourceVisit& visit) const {
    // The looks may leave their background out, so null ones are skipped.
    for (const Look* look : {&normal, &hover, &active})
        if (look->background) visit(typeid(Texture), look->background);
    visit(typeid(Texture), Font::Get(bold).Atlas());
}

GuiStyle GuiStyle::Read(const DataNode& node) {
    // A bare scalar is the path of a style, taken over unchanged.
    if (node.IsScalar()) return *LoadBase<GuiStyle>(node);
    node.AllowOnly({"extends", "background", "backgroundColor", "textColor", "hover", "active", "border", "borderScale",
                    "padding", "fontSize", "bold", "alignment", "wordWrap", "shrinkToFit", "lineSpacing",
                    "letterSpacing", "shadowColor"});
    // The base is copied, so the overrides below do not reach the loaded style.
    GuiStyle style = node.Find("extends") ? *LoadBase<GuiStyle>(node.At("extends")) : GuiStyle();
    ReadLook(node, style.normal);
    // Hover and active merge key by key too: giving only a textColor keeps the base's hover
    // background.
    for (const auto& [key, look] : {std::pair("hover", &style.hover), std::pair("active", &style.active)}) {
        if (const DataNode* entry = node.Find(key)) {
            entry->AllowOnly({"background", "backgroundColor", "textColor"});
            ReadLook(*entry, *look);
        }
    }
    ReadIfGiven(node, "border", style.border);
    ReadIfGiven(node, "borderScale", style.borderScale);
    ReadIfGiven(node, "padding", style.padding);
    ReadIfGiven(node, "fontSize", style.fontSize);
    ReadIfGiven(node, "bold", style.bold);
    ReadIfGiven(node, "alignment", style.alignment);
    ReadIfGiven(node, "wordWrap", style.wordWrap);
    ReadIfGiven(node, "shrinkToFit", style.shrinkToFit);
    ReadIfGiven(node, "lineSpacing", style.lineSpacing);
    ReadIfGiven(node, "letterSpacing", style.letterSpacing);
    ReadIfGiven(node, "shadowColor", style.shadowColor);
    // The default is 20, so a failing size was written in data, and the error points at that
    // entry.
    if (style.fontSize <= 0.f) node.At("fontSize").Fail("must be above 0");
    return style;
}

}  // namespace engine
