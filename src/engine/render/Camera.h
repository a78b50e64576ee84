#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Draws the layers of its mask over the whole screen, looking along its object's forward axis.
///
/// A screen point is in logical pixels and a viewport point in shares of the screen, both from the bottom left. The z
/// of either is the distance in front of the camera, in world units.
class Camera : public Component {
public:
    enum class Clear { Color, Depth, Nothing };

    static void Describe(Description<Camera>& type);
    /// Those that are enabled and active, in the order of drawing: by depth, then by creation.
    static const std::vector<Camera*>& All() { return mRunning; }
    /// The first of them that is tagged "MainCamera", or null.
    static Camera* Main();
    /// The one that is about to draw, during OnBeforeRender; else null.
    static Camera* Current() { return mCurrent; }

    bool IsOrthographic() const { return m_Orthographic; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return m_Size; }
    void SetOrthographicSize(float size) { m_Size = size; }
    float NearClip() const { return m_Near; }
    float FarClip() const { return m_Far; }
    float Aspect() const;
    Rect PixelRect() const;

    float Depth() const { return m_Depth; }
    void SetDepth(float depth);
    LayerMask Mask() const { return m_Mask; }
    Clear ClearMode() const { return m_Clear; }
    Color Background() const { return m_Background; }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    /// Whether some of the box may be in view.
    bool Sees(const Bounds& bounds) const;

    /// From world space to the clip space of OpenGL.
    Mat4 ViewProjection() const;

private:
    friend class Graphics;

    void OnEnable() override;
    void OnDisable() override { std::erase(mRunning, this); }

    static void SortRunning();
    /// Half the width and height of the view at a distance.
    Vec2 HalfView(float distance) const;

    static inline std::vector<Camera*> mRunning;
    static inline Handle<Camera> mCurrent;

    bool m_Orthographic = true;
    float m_Size = 5.f;
    float m_FieldOfView = 60.f;
    float m_Near = 0.3f;
    float m_Far = 1000.f;
    float m_Depth = 0.f;
    LayerMask m_Mask = LayerMask::All();
    Clear m_Clear = Clear::Color;
    Color m_Background = kBlack;
};

}  // namespace engine
