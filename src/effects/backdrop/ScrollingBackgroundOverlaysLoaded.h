#pragma once

#include "effects/backdrop/ScrollingBackgroundOverlaysBase.h"

/// Dresses the backdrop with materials from the scene's ResourcePathList, so that only the mission's own are loaded.
/// Higher graphics qualities get more stars.
class ScrollingBackgroundOverlaysLoaded : public ScrollingBackgroundOverlaysBase {
public:
    static inline engine::Handle<ScrollingBackgroundOverlaysLoaded> mSelf;

    static void Describe(engine::Description<ScrollingBackgroundOverlaysLoaded>& type);

private:
    void OnCreate() override;
    Layers ChooseLayers(int mission) override;
};
