#pragma once

#include "core/records/StarRow.h"
#include "engine/render/MeshRenderer.h"

/// The stars of one goal on the mission tab, for this run or for the best stored one. It is hidden until it is shown.
class MenuStarRow : public engine::Component {
public:
    enum class StatusType { Current, Previous };

    static void Describe(engine::Description<MenuStarRow>& type);

    void Initialize();
    /// Does nothing for a goal that this kind of mission does not have.
    void Show();
    void Hide() { Owner().SetActive(false); }
    void SetStarCount(int count);
    void Toggle(bool show);

    int m_StarCount = 0;

private:
    void OnStart() override;

    void SetCaption(std::string_view caption);

    StatusType m_StatusType = StatusType::Current;
    StarRow m_RowType = StarRow::Score;
    std::vector<engine::Handle<engine::MeshRenderer>> m_Stars;
    engine::Ref<engine::Material> m_BlankStarMaterial;
    engine::Ref<engine::Material> m_FilledStarMaterial;
};
