#pragma once

#include "engine/scene/Component.h"

/// Keeps its object on the bottom edge of the screen, and has the weapon buttons laid out when the screen is measured.
class WeaponButton_PlaceHolder : public engine::Component {
public:
    static inline engine::Handle<WeaponButton_PlaceHolder> mSelf;

    static void AdjustToScreen();

private:
    void OnCreate() override { mSelf = this; }
};
