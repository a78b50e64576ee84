/*
 * Lays upright sections behind a moving object and joins them into a mesh, built anew in each late
 * frame. Sections are dropped and added first, then the mesh is made from what is left. Sections
 * hold world positions, while the mesh is local to the moving object.
 */
#include "effects/trails/WallTrail.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(WallTrail);

void WallTrail::Describe(Description<WallTrail>& type) {
    type.Needs<MeshRenderer>();
    type.Field("m_Width", &WallTrail::m_Width);
    type.Field("m_Lifetime", &WallTrail::m_Lifetime);
    type.Field("m_AlwaysUp", &WallTrail::m_AlwaysUp);
    type.Field("minDistance", &WallTrail::minDistance);
    type.Field("m_StartColor", &WallTrail::m_StartColor);
    type.Field("m_EndColor", &WallTrail::m_EndColor);
}

void WallTrail::OnCreate() {
    Owner().Get<MeshRenderer>()->SetMesh(m_Mesh);
}

void WallTrail::OnLateFrame() {
    UpdateSections();
    RebuildMesh();
}

void WallTrail::UpdateSections() {
    while (!sections.empty() && Time::Passed(Time::Now(), sections.back().time + m_Lifetime)) sections.pop_back();
    const Vec3 position = Owner().Position();
    if (sections.empty() || SquaredLength(sections.front().point - position) > minDistance * minDistance)
        sections.insert(sections.begin(), {position, m_AlwaysUp ? kUp : Owner().Up(), Time::Now()});
}

void WallTrail::RebuildMesh() {
    m_Mesh->Clear();
    if (sections.size() < 2) return;
    m_Vertices.clear();
    m_Indices.clear();
    for (const auto& [point, upDir, time] : sections) {
        const int first = static_cast<int>(m_Vertices.size());
        // The newest section counts as age 0 even when the object rests, so the front edge keeps
        // the start colour. With a lifetime of 2, an older section laid 0.5 seconds ago gets 0.25.
        const float age = first == 0 ? 0.f : InverseLerp(0.f, m_Lifetime, Time::Now() - time);
        for (const float height : {0.f, 1.f})
            m_Vertices.push_back({.position = Owner().InverseTransformPoint(point + upDir * (m_Width * height)),
                                  .uv = {age, height},
                                  .color = Lerp(m_StartColor, m_EndColor, age)});
        // Two vertices per section: with first at 2, the triangles are 0, 1, 2 and 2, 1, 3.
        if (first > 0)
            for (const int corner : {-2, -1, 0, 0, -1, 1}) m_Indices.push_back(first + corner);
    }
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetTriangles(m_Indices);
}
