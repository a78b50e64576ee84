#pragma once

#include "engine/scene/Component.h"

/// The first scene: applies the stored graphics quality, asks for an install id, and goes on to the title.
class ScreenLogo : public engine::Component {
public:
    static void Describe(engine::Description<ScreenLogo>& type);

    void StartFadeOut();

private:
    void OnCreate() override;
    void OnStart() override;
};
