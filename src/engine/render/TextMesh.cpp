/*
 * Draws a string with the font's atlas as its texture. Arranging is put off: the setters that
 * affect it clear m_Arranged, and Layout arranges anew when bounds, size or drawing next need it.
 * The layout is measured in multiples of the text size, and FittedSize turns it into the object's
 * units for both LocalBounds and Draw, so the two agree.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/text/Font.h"
#include "engine/scene/Description.h"

namespace engine {

ENGINE_COMPONENT(TextMesh);

void TextMesh::Describe(Description<TextMesh>& type) {
    type.Base<Renderer>();
    type.Field("text", &TextMesh::m_Text);
    type.Field("size", &TextMesh::m_Size);
    type.Field("anchor", &TextMesh::m_Anchor);
    type.Field("alignment", &TextMesh::m_Alignment);
    type.Field("bold", &TextMesh::m_Bold);
    type.Field("wrapWidth", &TextMesh::m_WrapWidth);
    type.Field("fitWidth", &TextMesh::m_FitWidth);
    type.Field("fitHeight", &TextMesh::m_FitHeight);
    type.Field("lineSpacing", &TextMesh::m_LineSpacing);
    type.Field("letterSpacing", &TextMesh::m_LetterSpacing);
}

Ref<const Texture> TextMesh::OwnTexture() const {
    return Font::Get(m_Bold).Atlas();
}

void TextMesh::SetText(std::string_view text) {
    // Setting the same text again keeps the arrangement and costs only a comparison.
    if (text == m_Text) return;
    m_Text = text;
    m_Arranged = false;
}

void TextMesh::SetSize(float size) {
    // The size matters to the arrangement because Layout divides the wrap width by it.
    m_Size = size;
    m_Arranged = false;
}

void TextMesh::SetWrapWidth(float width) {
    m_WrapWidth = width;
    m_Arranged = false;
}

const TextLayout& TextMesh::Layout() const {
    // The exchange marks the layout as arranged and tells whether it was already. A wrap width of
    // 4 at size 0.5 becomes 8 text sizes; a size of zero turns wrapping off instead of dividing by
    // it.
    if (!std::exchange(m_Arranged, true))
        m_Layout.Arrange(m_Text, {m_Bold, m_Alignment.value_or(AlignmentOf(m_Anchor)),
                                  m_Size > 0.f ? m_WrapWidth / m_Size : 0.f, m_LineSpacing, m_LetterSpacing});
    return m_Layout;
}

float TextMesh::FittedSize() const {
    // Fitting is applied on top of the arrangement, so SetFitWidth need not clear m_Arranged.
    return Layout().FittedSize(m_Size, {m_FitWidth, m_FitHeight});
}

Bounds TextMesh::LocalBounds() const {
    if (m_Text.empty()) return {};
    const Vec2 size = Layout().Size() * FittedSize();
    const Vec2 anchor = AnchorPoint(m_Anchor);
    // Puts the anchor at the object's origin, with anchor.y counted from the top. An anchor of (0,
    // 0) and a size of 4 by 2 give the centre (2, -1): the text hangs to the right and below.
    return Bounds::FromSize(Vec3((0.5f - anchor.x) * size.x, (anchor.y - 0.5f) * size.y, 0.f), Vec3(size, 0.f));
}

void TextMesh::Draw(Batcher& batcher, const View&) const {
    const Mat4& toWorld = Owner().LocalToWorld();
    const Bounds box = LocalBounds();
    const float size = FittedSize();
    // Starts at the box's top left corner. The y axis is negated because the layout runs downwards
    // while the object's y points up.
    Layout().Draw(batcher, TransformPoint(toWorld, Vec3(box.Min().x, box.Max().y, 0.f)), Vec3(toWorld[0]) * size,
                  Vec3(toWorld[1]) * -size, kWhite);
}

}  // namespace engine
