#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

/// Plain text in its object's XY plane, readable from -z and sharp at any size. Its colour is its material's "_Color".
class TextMesh : public Renderer {
public:
    static void Describe(Description<TextMesh>& type);

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    /// The height of a line, in the object's units.
    float Size() const { return m_Size; }
    void SetSize(float size);
    TextAnchor Anchor() const { return m_Anchor; }
    /// Longer lines are broken between words; 0 for none.
    void SetWrapWidth(float width);
    /// A wider text is shrunk to this; 0 for none.
    void SetFitWidth(float width) { m_FitWidth = width; }

    /// Short for the own material's "_Color".
    Color GetColor() const { return DrawnColor(); }
    void SetColor(Color color) { OwnMaterial()->SetColor(color); }

    Bounds LocalBounds() const;
    Bounds WorldBounds() const override { return LocalBounds().Transformed(Owner().LocalToWorld()); }
    bool HasOwnTexture() const override { return true; }
    Ref<const Texture> OwnTexture() const override;

private:
    std::string_view DefaultMaterial() const override { return "Materials/Text"; }
    bool HasGeometry() const override { return !m_Text.empty(); }
    void Draw(Batcher& batcher, const View& view) const override;

    const TextLayout& Layout() const;
    float FittedSize() const;

    std::string m_Text;
    float m_Size = 0.5f;
    TextAnchor m_Anchor = TextAnchor::MiddleCenter;
    std::optional<TextAlignment> m_Alignment;
    bool m_Bold = false;
    float m_WrapWidth = 0.f;
    float m_FitWidth = 0.f;
    float m_FitHeight = 0.f;
    float m_LineSpacing = 1.f;
    float m_LetterSpacing = 0.f;  ///< In line heights.
    mutable TextLayout m_Layout;
    mutable bool m_Arranged = false;
};

}  // namespace engine
