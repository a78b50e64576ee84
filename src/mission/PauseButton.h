#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class TextMesh;
}  // namespace engine

class AnimatePosition;
class Clickable3DObject;

/// The mission's pause button and the pause flag that all of play reads. Pausing opens the hub. The button flashes, and
/// wears a badge, while the player has attribute points to spend.
class PauseButton : public engine::Component {
public:
    static inline engine::Handle<PauseButton> mSelf;
    /// The hub and the tutorial tips set and clear it too.
    static inline bool mGamePaused = false;
    /// The button on the screen, in pixels; the ship is not steered from there.
    static inline engine::Bounds mBounds2D;

    static void Describe(engine::Description<PauseButton>& type);
    static void UpdateSkillPointsText();

    /// Does nothing while a tutorial tip shows.
    void Toggle(bool pause, bool bypassSound = false);
    void SetBounds();

    engine::Handle<engine::MeshRenderer> m_ForeGround_Pause;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void PauseIfPlaying();
    void SetFlashing(bool flashing, bool withCaption);
    void Pulse();

    engine::Handle<Clickable3DObject> m_Clickable3DObject;
    engine::Handle<engine::MeshRenderer> m_ForeGround_Add;
    engine::Handle<AnimatePosition> m_ScrollingCaption;
    engine::Handle<engine::TextMesh> m_TextMesh_SkillPoints;
    engine::Vec3 m_DefaultScale{1.f};
    float m_ScalePercentage = 1.f;
    float m_ScaleSpeed = 0.5f;
    bool m_IsFlashing = false;
};
