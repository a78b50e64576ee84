#pragma once

#include <optional>

#include "effects/strips/TriangleStripGenerator.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// A ribbon through the places where something has lately been. It follows its own object, or, as one of the
/// CustomTrailManager's pool, the positions that it is shown.
class CustomTrail : public engine::Component {
public:
    static void Describe(engine::Description<CustomTrail>& type);

    void SetCameraForTag(std::string_view tag);
    /// For pooled trails only. The colours count from the first call after a reset.
    void ShowTrail(engine::Vec3 position, float width, engine::Color color, engine::Color colorTo);
    /// Shrinks the trail from its tail, and then deactivates it.
    void DecayTrail();
    bool IsDecaying() const { return m_DecayStartTime.has_value(); }
    void ResetTrail();

    bool m_ExternallyManaged = false;

private:
    void OnCreate() override;
    void OnEnable() override { ResetTrail(); }
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void RebuildMeshFixed(engine::Vec3 source);
    /// Makes room for a new sample, if one is due.
    bool ShiftSamples();
    void UpdateDecayAlphas();
    /// Fills the mesh with the strip, faded out over its first `m_ShownVertices`.
    void Upload();

    engine::Color m_Color = engine::kWhite;
    engine::Color m_ColorEnd = engine::kWhite.WithAlpha(0.f);
    float m_MeshWidth = 0.075f;  ///< From the middle to each edge.
    int m_FixedLength = 100;     ///< The most samples that show.
    float m_VertexGap = 0.1f;    ///< Seconds between samples.
    bool m_DetachFromParent = false;
    std::string m_CameraTag;

    engine::Handle<engine::Camera> m_Camera;
    engine::Ref<engine::Mesh> m_Mesh = engine::Mesh::CreateDynamic();
    std::vector<engine::MeshVertex> m_Vertices;
    std::uint32_t m_UploadedPose = 0;
    std::optional<TriangleStripGenerator::MeshData> m_MeshData;  ///< In world space.
    std::vector<engine::Vec3> m_CenterPointsFixed;               ///< Every sample twice, the newest first.
    int m_MaxVisibleFixedQuad = 0;                               ///< Two vertices for each sample so far.
    int m_ShownVertices = 0;                                     ///< Fewer than that, during the decay.
    bool m_ColorsInitialized = false;
    std::optional<float> m_DecayStartTime;  ///< On the continuous clock.
    float m_LastShift = 0.f;
    engine::Handle<engine::Object> m_ParentTransform;
    engine::Vec3 m_OffsetPosition;
};
