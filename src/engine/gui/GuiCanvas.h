#pragma once

#include <deque>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/backend/View.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

/// The engine's side of the GUI: runs the pass, and keeps what it asked for until the next. All is in logical pixels
/// from the top left.
class GuiCanvas {
public:
    /// What Gui.h sets for the elements that follow.
    struct Pen {
        Mat4 matrix;
        Color color = kWhite;
        int depth = 0;
        bool enabled = true;
        std::optional<Rect> clip;
        Vec2 scroll;  ///< Added to a rectangle before the matrix.
    };
    /// What lasts from pass to pass. An element is known by its rectangle.
    struct Interaction {
        std::optional<Rect> pressedButton;
        std::optional<Rect> draggedView;
        float dragDistance = 0.f;
        Vec2 lastPointer;
        std::optional<Rect> focusedField;
        bool focusWasDrawn = false;
    };
    struct Text {
        std::string characters;
        TextLayout layout;
        Vec2 corner;
        float size = 0.f;
        Color shadow;
    };

    /// The canvas whose pass is running, or null.
    static GuiCanvas* Current() { return mCurrent; }
    static View GetView();

    void RunPass();
    void Draw(Batcher& batcher);
    void AppendVisibleTexts(std::vector<VisibleText>& texts) const;

    /// Without a texture it fills the rectangle. `uv` is from the picture's top left, in shares of its size.
    void AddPicture(Rect rect, Ref<Texture> texture, Rect uv, Color color);
    /// For the caller to fill in.
    Text& AddText(Color color);

    Pen m_Pen;
    Interaction m_Interaction;

private:
    struct Element {
        int depth;
        std::size_t order;
        std::optional<Rect> clip;
        Color color;
        const Text* text;
        Rect rect, uv;
        Ref<Texture> texture;
    };

    void DrawText(Batcher& batcher, const Text& text, Color color) const;

    static inline GuiCanvas* mCurrent = nullptr;

    std::vector<Element> m_Elements;
    std::deque<Text> m_Texts;  ///< Never shrinks, so that their memory serves again.
    std::size_t m_TextCount = 0;
    Ref<Material> m_PictureMaterial, m_TextMaterial;
};

}  // namespace engine
