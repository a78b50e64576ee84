#pragma once

#include "devtools/bench/UILine.h"

/// A line graph about its object, made of copies of a segment and of a marker. Point i has x = i.
class UIGraphBuilder : public engine::Component {
public:
    static void Describe(engine::Description<UIGraphBuilder>& type);

    void SetupGraph();
    void BuildLineList();
    void SetGraphLines();
    void DestroyLinelist();
    /// On an axis whose range has no width, everything lies in the middle.
    engine::Vec2 DataPointToUICord(int iDataPointIndex, float fValue) const;
    /// Gives both graphs a range that holds the values of both.
    void SyncMinMaxValues(UIGraphBuilder& ugpSyncTarget);

    float GetMaxYValue() const;
    float GetMinYValue() const;
    float GetMaxXValue() const { return static_cast<float>(std::ssize(_lstGraphYValues) - 1); }
    float GetMinXValue() const { return 0.f; }

    std::vector<float> _lstGraphYValues;
    engine::Vec2 _vecMinValues, _vecMaxValues;

private:
    engine::Vec2 _vecSize;  ///< Half the area.
    engine::Handle<UILine> _lrnTemplateLine;
    engine::Handle<engine::Renderer> _gphLineEndsTemplate;

    std::vector<engine::Handle<UILine>> _lstLines;
    std::vector<engine::Handle<engine::Renderer>> _lstLineEnds;
};
