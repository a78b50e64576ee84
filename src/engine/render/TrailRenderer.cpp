/*
 * Records where an object has been as a list of ageing marks and turns them into a ribbon.
 * OnSimulate ages the marks, puts the new head at the back and has DropExpired trim the front;
 * WorldBounds and Draw only read the list.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/backend/Batcher.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

constexpr std::size_t kMostMarks = 96;

}  // namespace

ENGINE_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Description<TrailRenderer>& type) {
    type.Base<Renderer>();
    type.Field("duration", &TrailRenderer::m_Duration);
    type.Field("minDistance", &TrailRenderer::m_MinDistance);
    type.Field("width", &TrailRenderer::m_Width);
    type.Field("colors", &TrailRenderer::m_Colors);
    type.Field("drift", &TrailRenderer::m_Drift);
}

void TrailRenderer::SetDuration(float seconds) {
    m_Duration = seconds;
    // OnSimulate returns early at such a duration, so nothing later would remove the marks.
    if (seconds <= 0.f) Clear();
}

void TrailRenderer::OnCreate() {
    m_Marks.reserve(kMostMarks);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnSimulate() {
    if (m_Duration <= 0.f) return;
    for (Mark& mark : m_Marks) {
        mark.age += Time::Delta();
        mark.position += m_Drift * Time::Delta();
    }
    // The head of the last frame stays behind as a mark only once it is far enough from the one before.
    const std::size_t count = m_Marks.size();
    // With a minimum of 0.1 and steps of 0.04 from 0, the heads at 0.04 and 0.08 are replaced, and
    // the one at 0.12 stays.
    if (count > 1 && Distance(m_Marks[count - 1].position, m_Marks[count - 2].position) < m_MinDistance)
        m_Marks.pop_back();
    // Making room first keeps the list within the memory reserved in OnCreate.
    if (m_Marks.size() == kMostMarks) m_Marks.erase(m_Marks.begin());
    m_Marks.push_back({Owner().Position()});
    DropExpired();
}

void TrailRenderer::DropExpired() {
    while (m_Marks.size() > 1 && m_Marks[1].age >= m_Duration) m_Marks.erase(m_Marks.begin());
    if (Mark& tail = m_Marks.front(); m_Marks.size() > 1 && tail.age > m_Duration) {
        tail.position = Lerp(tail.position, m_Marks[1].position, InverseLerp(tail.age, m_Marks[1].age, m_Duration));
        tail.age = m_Duration;
    }
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{Owner().Position()};
    for (const Mark& mark : m_Marks) bounds.Encapsulate(mark.position);
    bounds.extents += Highest(m_Width) / 2.f;
    return bounds;
}

void TrailRenderer::Draw(Batcher& batcher, const View& view) const {
    auto& ribbon = batcher.BeginRibbon();
    for (auto mark = m_Marks.rbegin(); mark != m_Marks.rend(); ++mark) {
        // Dividing by the oldest age lets even a young trail run through the whole curves: ages 0,
        // 0.1 and 0.2 give 0, 0.5 and 1.
        const float along = InverseLerp(0.f, m_Marks.front().age, mark->age);
        ribbon.push_back({mark->position, m_Width.Evaluate(along), along, m_Colors.Evaluate(along)});
    }
    batcher.EndRibbon(view);
}

}  // namespace engine
