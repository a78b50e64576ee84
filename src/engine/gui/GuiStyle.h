#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/render/text/TextLayout.h"
#include "engine/resources/Resources.h"

namespace engine {

class DataNode;
class Texture;
template <class T>
class Description;

/// What a box, label or button shows.
struct GuiContent {
    static void Describe(Description<GuiContent>& type);

    std::string text;
    Ref<Texture> image;
};

/// How a GUI element looks. A plain value: copy it to vary it. In data it is the path of an X.style.yaml, or a map
/// that may extend one. Lengths are in the GUI's units.
struct GuiStyle {
    struct Look {
        Ref<Texture> background;
        /// Tints the background, or fills the rectangle when there is none.
        std::optional<Color> backgroundColor;
        std::optional<Color> textColor;
    };

    static GuiStyle Read(const DataNode& node);
    static Ref<GuiStyle> Load(const std::string& path);
    /// Shows its pictures, and the letters of its weight.
    void VisitResources(const ResourceVisit& visit) const;

    Look normal;
    Look hover;   ///< What this leaves out is as in `normal`.
    Look active;  ///< While pressed; what this leaves out is as in `hover`.
    Vec4 border;  ///< Left, right, top and bottom pixels of the background that are not stretched.
    float borderScale = 1.f;
    Vec4 padding;           ///< Left, right, top, bottom.
    float fontSize = 20.f;  ///< The height of a line.
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wordWrap = false;
    bool shrinkToFit = true;
    float lineSpacing = 1.f;
    float letterSpacing = 0.f;
    Color shadowColor = kClear;
};

}  // namespace engine
