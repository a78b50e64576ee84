/*
 * Turns a list of values into markers joined by segments. SetupGraph first rebuilds the copies
 * from the two templates and then places them, because placement works on the copies that exist.
 * Placement scales by the stored minimum and maximum, so SyncMinMaxValues has to run before it for
 * two graphs to share a scale.
 */
#include "devtools/bench/UIGraphBuilder.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/platform/Log.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(UIGraphBuilder);

namespace {

template <class T>
void AddCopies(std::vector<Handle<T>>& copies, const T& original, std::ptrdiff_t count, Object& parent) {
    // The count is signed: an empty graph asks for -1 segments and gets none.
    while (std::ssize(copies) < count)
        copies.emplace_back(&Instantiate(original))->Owner().SetParentKeepingLocalPose(&parent);
}

template <class T>
void DestroyAll(std::vector<Handle<T>>& copies) {
    for (T* copy : std::exchange(copies, {}))
        if (copy) Destroy(copy->Owner());
}

}  // namespace

void UIGraphBuilder::Describe(Description<UIGraphBuilder>& type) {
    type.Field("_lstGraphYValues", &UIGraphBuilder::_lstGraphYValues);
    type.Field("_vecMinValues", &UIGraphBuilder::_vecMinValues);
    type.Field("_vecMaxValues", &UIGraphBuilder::_vecMaxValues);
    type.Field("_vecSize", &UIGraphBuilder::_vecSize);
    type.Required("_lrnTemplateLine", &UIGraphBuilder::_lrnTemplateLine);
    type.Required("_gphLineEndsTemplate", &UIGraphBuilder::_gphLineEndsTemplate);
    type.Method("SetupGraph", &UIGraphBuilder::SetupGraph);
}

void UIGraphBuilder::SetupGraph() {
    BuildLineList();
    SetGraphLines();
}

void UIGraphBuilder::BuildLineList() {
    DestroyLinelist();
    AddCopies(_lstLines, *_lrnTemplateLine, std::ssize(_lstGraphYValues) - 1, Owner());
    AddCopies(_lstLineEnds, *_gphLineEndsTemplate, std::ssize(_lstGraphYValues), Owner());
    Log::Debug("Built {} Lines and {} Line Ends", _lstLines.size(), _lstLineEnds.size());
}

void UIGraphBuilder::DestroyLinelist() {
    DestroyAll(_lstLines);
    DestroyAll(_lstLineEnds);
}

void UIGraphBuilder::SetGraphLines() {
    // The values may have changed in number since the copies were built, so the shorter list sets
    // the count. Three points use segments 0 and 1: point 1 ends the first and starts the second.
    const auto count = static_cast<int>(std::min(_lstGraphYValues.size(), _lstLineEnds.size()));
    if (count < 2) return;
    for (int i = 0; i < count; ++i) {
        const Vec2 point = DataPointToUICord(i, _lstGraphYValues[i]);
        _lstLineEnds[i]->Owner().SetLocalPosition(Vec3(point, 1.f));
        if (i > 0) _lstLines[i - 1]->SetEndPoint(point);
        if (i < count - 1) _lstLines[i]->SetStartPoint(point);
    }
}

Vec2 UIGraphBuilder::DataPointToUICord(int iDataPointIndex, float fValue) const {
    const Vec2 range = _vecMaxValues - _vecMinValues;
    Vec2 point = Vec2(iDataPointIndex, fValue) - _vecMinValues;
    // The range maps to -1 to 1 and is then scaled by the half size: with a range of 0 to 4 and a
    // half size of 100, 1 gives -0.5 and lands at -50.
    for (int axis : {0, 1}) point[axis] = range[axis] > 0.f ? 2.f * point[axis] / range[axis] - 1.f : 0.f;
    return point * _vecSize;
}

void UIGraphBuilder::SyncMinMaxValues(UIGraphBuilder& ugpSyncTarget) {
    const Vec2 otherMax(ugpSyncTarget.GetMaxXValue(), ugpSyncTarget.GetMaxYValue());
    _vecMaxValues = ugpSyncTarget._vecMaxValues = glm::max(Vec2(GetMaxXValue(), GetMaxYValue()), otherMax);
    _vecMinValues =
        ugpSyncTarget._vecMinValues = {GetMinXValue(), std::min(GetMinYValue(), ugpSyncTarget.GetMinYValue())};
}

float UIGraphBuilder::GetMaxYValue() const {
    // std::ranges::max needs at least one value, so an empty graph counts as 0.
    return _lstGraphYValues.empty() ? 0.f : std::ranges::max(_lstGraphYValues);
}

float UIGraphBuilder::GetMinYValue() const {
    return _lstGraphYValues.empty() ? 0.f : std::ranges::min(_lstGraphYValues);
}
