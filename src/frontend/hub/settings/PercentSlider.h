#pragma once

#include "engine/math/Math.h"
#include "ui/buttons/ScrollBar.h"

/// Keeps `caption` at the bar's position in whole percent, and hands that number to `onChange`.
template <class Handler>
void FollowPercent(engine::Component* owner, ScrollBar& bar, engine::Handle<engine::TextMesh> caption,
                   Handler onChange) {
    bar.OnScroll.Add(owner, [caption, onChange](ScrollBar&, ScrollBarButton&, float position) {
        const int percent = engine::RoundToInt(position * 100.f);
        caption->SetText(std::to_string(percent));
        onChange(static_cast<float>(percent));
    });
}
