/*
 * Samples a moving position and shows the recent samples as a fading ribbon. Each rebuild feeds
 * the ring of samples to the strip generator, which works in world space, and Upload converts the
 * result to local space and applies the fade. The first rebuild after a reset fills the whole
 * strip, and later ones move it along and rewrite its head. A decay shows ever fewer vertices,
 * then deactivates the object, which also frees a pooled trail.
 */
#include "effects/trails/CustomTrail.h"

#include <algorithm>

#include "core/camera/CameraHelper.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"

using namespace engine;
using namespace TriangleStripGenerator;

ENGINE_COMPONENT(CustomTrail);

constexpr float kDecaySeconds = 0.25f;

void CustomTrail::Describe(Description<CustomTrail>& type) {
    type.Needs<MeshRenderer>();
    type.Field("m_Color", &CustomTrail::m_Color);
    type.Field("m_ColorEnd", &CustomTrail::m_ColorEnd);
    type.Field("m_MeshWidth", &CustomTrail::m_MeshWidth);
    type.Field("m_FixedLength", &CustomTrail::m_FixedLength);
    type.Field("m_VertexGap", &CustomTrail::m_VertexGap);
    type.Field("m_ExternallyManaged", &CustomTrail::m_ExternallyManaged);
    type.Field("m_DetachFromParent", &CustomTrail::m_DetachFromParent);
    type.Field("m_CameraTag", &CustomTrail::m_CameraTag);
}

void CustomTrail::OnCreate() {
    Owner().Get<MeshRenderer>()->SetMesh(m_Mesh);
    SetCameraForTag(m_CameraTag);
    // Two entries per sample: a length of 100 gives 200 centre points and 400 vertices. The ring
    // keeps this size, so the strip record is reused and m_Vertices, sized once below, continues
    // to match it.
    m_CenterPointsFixed.resize(2 * Clamp(m_FixedLength, 0, MeshData::kMaxCenterPoints / 2));
    m_MeshData.emplace(m_CenterPointsFixed);
    m_Vertices.resize(m_MeshData->m_vertices.size());

    if (m_ExternallyManaged || !m_DetachFromParent || !Owner().Parent()) return;
    m_ParentTransform = Owner().Parent();
    // The offset must be taken before the object leaves its parent. It is a world-space offset, so
    // the parent's rotation and scale no longer affect the trail.
    m_OffsetPosition = Owner().Position() - m_ParentTransform->Position();
    Owner().SetParent(nullptr);
    Owner().SetLocalScale(Vec3(1.f));
    Owner().SetLocalRotation(Quat());
}

void CustomTrail::SetCameraForTag(std::string_view tag) {
    m_Camera = CameraHelper::FindCameraOrFirst(tag);
    m_CameraTag = tag;
}

void CustomTrail::OnFixedStep() {
    // The rebuild shows the full length again, so the decay must come after it to have the last
    // word.
    if (!m_ExternallyManaged) RebuildMeshFixed(Owner().Position());
    UpdateDecayAlphas();
}

void CustomTrail::OnFrame() {
    if (m_ParentTransform) Owner().SetPosition(m_ParentTransform->Position() + m_OffsetPosition);
}

void CustomTrail::OnLateFrame() {
    // The mesh would otherwise move with its object.
    if (Owner().PoseVersion() != m_UploadedPose) Upload();
}

void CustomTrail::ShowTrail(Vec3 position, float width, Color color, Color colorTo) {
    if (!m_ExternallyManaged) return Log::Error("ShowTrail cannot be called for internally managed trails");
    // A new width affects only the head, because older pairs keep the vertices they were built
    // with.
    m_MeshWidth = width;
    m_Color = color;
    m_ColorEnd = colorTo;
    RebuildMeshFixed(position);
}

void CustomTrail::DecayTrail() {
    m_DecayStartTime = LevelManager::mContinuousTime;
}

void CustomTrail::ResetTrail() {
    // Makes the next rebuild fill the whole strip and take the colours anew. Old samples stay in
    // the ring, but Upload gives vertices beyond the shown count zero alpha.
    m_ColorsInitialized = false;
    m_Mesh->Clear();
    m_DecayStartTime.reset();
    m_MaxVisibleFixedQuad = m_ShownVertices = 0;
}

void CustomTrail::RebuildMeshFixed(Vec3 source) {
    std::vector<Vec3>& ring = m_CenterPointsFixed;
    // A source that has hardly moved adds no sample and leaves the mesh alone.
    if (Time::Now() <= 0.f || !m_Camera || ring.empty() || Near(ring[0], source)) return;

    const bool shifted = ShiftSamples();
    // Must follow the shift and precede the write to ring[0]. Entry 2 is the previous sample; a
    // ring of one sample has no such entry, so its old head serves.
    const Vec3 direction = source - ring[ring.size() > 2 ? 2 : 0];
    ring[0] = ring[1] = source;
    const Vec3 cameraForward = m_Camera->Owner().Forward();
    if (m_ColorsInitialized) {
        UpdateAndShiftFixedLengthTriangleStrip(*m_MeshData, cameraForward, ring, m_MeshWidth, direction, shifted);
    } else {
        CreateTriangleStripFromPositions(m_MeshData, cameraForward, ring, m_MeshWidth, direction, 0.f);
        m_MeshData->SetColor(m_Color, m_ColorEnd);
        m_ColorsInitialized = true;
    }
    m_ShownVertices = m_MaxVisibleFixedQuad;
    Upload();
}

bool CustomTrail::ShiftSamples() {
    if (!Time::Passed(Time::Now(), m_LastShift + m_VertexGap)) return false;
    std::shift_right(m_CenterPointsFixed.begin(), m_CenterPointsFixed.end(), 2);
    m_LastShift = Time::Now();
    // Grows by two vertices per sample until it equals the ring size, for example 200 for 100
    // samples.
    if (m_MaxVisibleFixedQuad < std::ssize(m_CenterPointsFixed)) m_MaxVisibleFixedQuad += 2;
    return true;
}

void CustomTrail::UpdateDecayAlphas() {
    if (!m_DecayStartTime) return;
    const float now = LevelManager::mContinuousTime;
    if (!Time::Reached(now, *m_DecayStartTime + kDecaySeconds)) {
        const float progress = std::min((now - *m_DecayStartTime) / kDecaySeconds, 1.f);
        // The tail goes first: halfway through the decay, 80 visible vertices are down to 40.
        m_ShownVertices = m_MaxVisibleFixedQuad - TruncateToInt(progress * static_cast<float>(m_MaxVisibleFixedQuad));
        Upload();
    } else {
        Owner().SetActive(false);
        ResetTrail();
    }
}

void CustomTrail::Upload() {
    // Noted even when there is nothing to upload, or OnLateFrame would call again every frame.
    m_UploadedPose = Owner().PoseVersion();
    if (!m_ColorsInitialized) return;
    const Mat4 toLocal = Inverse(Owner().LocalToWorld());
    for (int i = 0; i < std::ssize(m_Vertices); ++i) {
        const Color color = m_MeshData->m_Colors[i];
        const float fade =
            i < m_ShownVertices ? 1.f - static_cast<float>(i + 1) / static_cast<float>(m_ShownVertices) : 0.f;
        m_Vertices[i].position = TransformPoint(toLocal, m_MeshData->m_vertices[i]);
        m_Vertices[i].uv = m_MeshData->m_uvs[i];
        m_Vertices[i].color = color.WithAlpha(color.a * fade);
    }
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetTriangles(m_MeshData->m_indices);
}
