#pragma once

#include "player/special/SpecialWeaponButton.h"

/// The panel on which the player puts the special-weapon buttons in order.
class SpecialWeaponOrderOverlay : public engine::Component {
public:
    static inline engine::Handle<SpecialWeaponOrderOverlay> mSelf;

    /// Takes the stored order of the ship flown as its working copy. Nothing without an overlay.
    static void InitializeOrders();

private:
    void OnCreate() override { mSelf = this; }

    std::vector<SpecialWeaponButton::OrderIndexPair> m_OrderIndexPairs;
};
