/*
 * Draws several lines through one row of joints. OnCreate makes the lines and fixes their point
 * count, and OnFrame then moves the points to the joints and jitters each texture.
 */
#include "effects/lightning/MultiShockBeam.h"

#include "effects/lightning/ShockBeam.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(MultiShockBeam);

void MultiShockBeam::Describe(Description<MultiShockBeam>& type) {
    type.Field("m_TotalBeams", &MultiShockBeam::m_TotalBeams);
    type.Required("m_BeamPrefab", &MultiShockBeam::m_BeamPrefab);
    type.Field("m_Joints", &MultiShockBeam::m_Joints);
    type.Field("m_JitterStrength", &MultiShockBeam::m_JitterStrength);
    type.Field("m_Tiling", &MultiShockBeam::m_Tiling);
    type.Field("m_Offset", &MultiShockBeam::m_Offset);
}

void MultiShockBeam::OnCreate() {
    for (int i = 0; i < m_TotalBeams; ++i) {
        LineRenderer& line = Instantiate(*m_BeamPrefab);
        // As children they are hidden with a pooled owner.
        line.Owner().SetParent(&Owner());
        line.SetPointCount(static_cast<int>(m_Joints.size()));
        // Each line works on its own material, because a shared one would give them all the same
        // texture offset.
        line.OwnMaterial()->SetTextureScale(Material::kMainTexture, m_Tiling);
        m_LineRenderers.push_back(&line);
    }
}

void MultiShockBeam::OnFrame() {
    if (m_Joints.size() < 2) return;
    for (LineRenderer* line : m_LineRenderers) {
        // The point count came from m_Joints, so the index holds while that list keeps its length.
        // A joint that is gone leaves its point where it last was.
        for (int i = 0; i < line->PointCount(); ++i)
            if (const Object* joint = m_Joints[i]) line->SetPoint(i, joint->Position() + m_Offset);
        ShockBeam::Jitter(*line->OwnMaterial(), m_JitterStrength);
    }
}
