#pragma once

#include "frontend/panels/ShipSelection.h"

/// Gives the ship viewer on or under its object a name by which the scene reaches it. Without one, the calls do
/// nothing.
template <class Host>
class ShipSelectionHost : public engine::Component {
public:
    static inline engine::Handle<Host> mSelf;

    static void Show() { Forward(&ShipSelection::Show); }
    static void Hide() { Forward(&ShipSelection::Hide); }
    static void DestroyShips() { Forward(&ShipSelection::DestroyShips); }

protected:
    void OnCreate() override {
        mSelf = static_cast<Host*>(this);
        m_ShipSelection = Owner().template GetInChildren<ShipSelection>();
    }

private:
    static void Forward(void (ShipSelection::*operation)()) {
        if (mSelf && mSelf->m_ShipSelection) (mSelf->m_ShipSelection.Get()->*operation)();
    }

    engine::Handle<ShipSelection> m_ShipSelection;
};

/// The viewer on the panel before a mission.
class ShipSelectionMissionControl : public ShipSelectionHost<ShipSelectionMissionControl> {};

/// A viewer that stands by itself, hidden until it is asked for.
class ShipSelectionDialog : public ShipSelectionHost<ShipSelectionDialog> {
    void OnStart() override { Hide(); }
};
