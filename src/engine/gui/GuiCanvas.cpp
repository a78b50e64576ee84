/*
 * Collects what the Gui functions add in one pass, then draws it in order of depth. RunPass comes
 * first: it empties the lists, makes this canvas the current one while the Gui step runs, and
 * settles presses, drags and focus afterwards. Draw and AppendVisibleTexts read the sorted
 * elements, whose coordinates have y down. An element is a text when its text pointer is set, and
 * a picture otherwise.
 */
#include "engine/gui/GuiCanvas.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/Batcher.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// In line heights, to the right and down.
constexpr float kShadowOffset = 0.06f;

// Rects that do not meet give a negative width or height, which callers must test.
Rect Overlap(Rect a, Rect b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.XMax(), b.XMax()) - x, std::min(a.YMax(), b.YMax()) - y};
}

}  // namespace

View GuiCanvas::GetView() {
    // Bottom and top are exchanged, so that y grows downward.
    return {glm::orthoLH_NO(0.f, Screen::Size().x, Screen::Size().y, 0.f, -1.f, 1.f)};
}

void GuiCanvas::RunPass() {
    m_Elements.clear();
    // Only the count goes back; the Text objects stay and are filled again, which spares their
    // allocations.
    m_TextCount = 0;
    m_Interaction.focusWasDrawn = false;

    mCurrent = this;
    World::Current().RunStep(Step::Gui, [] { mCurrent->m_Pen = {}; });
    mCurrent = nullptr;

    m_Interaction.lastPointer = Input::MousePosition();
    // Done after the pass, so that a button still finds its press in the frame of the release.
    if (!Input::IsMouseHeld()) m_Interaction.pressedButton = m_Interaction.draggedView = std::nullopt;
    if (m_Interaction.focusedField && !m_Interaction.focusWasDrawn) {
        m_Interaction.focusedField.reset();
        Input::StopTextEntry();
    }
    // Depths of 2, 0 and -1 are drawn in that order, so the lowest ends on top. The order of
    // adding breaks ties, since the sort itself does not keep it.
    std::ranges::sort(m_Elements, {}, [](const Element& element) { return std::pair(-element.depth, element.order); });
}

void GuiCanvas::AddPicture(Rect rect, Ref<Texture> texture, Rect uv, Color color) {
    if (rect.width <= 0.f || rect.height <= 0.f) return;
    m_Elements.push_back({m_Pen.depth, m_Elements.size(), m_Pen.clip, color, nullptr, rect, uv, std::move(texture)});
}

GuiCanvas::Text& GuiCanvas::AddText(Color color) {
    if (m_TextCount == m_Texts.size()) m_Texts.emplace_back();
    Text& text = m_Texts[m_TextCount++];
    m_Elements.push_back({m_Pen.depth, m_Elements.size(), m_Pen.clip, color, &text});
    return text;
}

void GuiCanvas::Draw(Batcher& batcher) {
    if (!m_TextMaterial) {
        m_PictureMaterial = Resources::Load<Material>("Materials/Gui");
        m_TextMaterial = Resources::Load<Material>("Materials/GuiText");
    }
    if (!m_PictureMaterial || !m_TextMaterial) return;
    for (const Element& element : m_Elements) {
        batcher.SetMaterial(element.text ? *m_TextMaterial : *m_PictureMaterial, kWhite);
        batcher.SetClip(element.clip);
        if (element.text) {
            DrawText(batcher, *element.text, element.color);
        } else {
            const Rect &rect = element.rect, &uv = element.uv;
            batcher.SetTexture(element.texture.get());
            // The uv rect counts from the picture's top and the texture from its bottom: a y of
            // 0.25 with a height of 0.5 becomes a start of 0.75 and a height of -0.5.
            batcher.AddQuad({rect.x, rect.y, 0.f}, kRight * rect.width, kUp * rect.height,
                            {uv.x, 1.f - uv.y, uv.width, -uv.height}, element.color);
        }
    }
}

void GuiCanvas::DrawText(Batcher& batcher, const Text& text, Color color) const {
    const auto drawAt = [&](Vec2 corner, Color ink) {
        text.layout.Draw(batcher, Vec3(corner, 0.f), kRight * text.size, kUp * text.size, ink);
    };
    // The shadow is drawn first to lie beneath, and takes on the text's alpha so that both fade
    // together. At a size of 50 it is 3 pixels off.
    if (text.shadow.a > 0.f)
        drawAt(text.corner + text.size * kShadowOffset, text.shadow.WithAlpha(text.shadow.a * color.a));
    drawAt(text.corner, color);
}

void GuiCanvas::AppendVisibleTexts(std::vector<VisibleText>& texts) const {
    const Rect screen{0.f, 0.f, Screen::Size().x, Screen::Size().y};
    for (const Element& element : m_Elements) {
        if (!element.text || element.color.a <= 0.f) continue;
        const Text& text = *element.text;
        const Vec2 size = text.layout.Size() * text.size;
        const Rect shown = Overlap({text.corner.x, text.corner.y, size.x, size.y}, element.clip.value_or(screen));
        // Reported with y from the bottom: on a screen 720 high, a text from 100 to 130 gets a y
        // of 590.
        if (shown.width > 0.f && shown.height > 0.f)
            texts.push_back({text.characters, {shown.x, screen.height - shown.YMax(), shown.width, shown.height}});
    }
}

}  // namespace engine
