#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "player/ShipType.h"

class Clickable3DObject;

namespace engine {
class TextMesh;
}

/// Shows one of the player's ships with its figures, and writes the choice into the live record.
class ShipSelection : public engine::Component {
public:
    static void Describe(engine::Description<ShipSelection>& type);

    void Show();
    void Hide();
    /// Shows the model and the figures of the selected type.
    void ToggleShip();
    void ApplySelected() const;
    /// For the rest of the scene.
    void DestroyShips();

private:
    void OnCreate() override;
    void OnEnable() override { ShowLiveShip(); }
    void OnDestroy() override { DestroyShips(); }

    void ShowLiveShip();
    void Step(int steps);

    std::vector<engine::Handle<engine::Object>> m_ShipPrefabs;  ///< By ShipType.
    engine::Handle<Clickable3DObject> m_Button_Next;
    engine::Handle<Clickable3DObject> m_Button_Prev;
    engine::Handle<engine::TextMesh> m_LeftText;
    engine::Handle<engine::TextMesh> m_RightText;

    std::vector<engine::Handle<engine::Object>> m_Ships;
    ShipType m_SelectedType = ShipType::Assault;
};
