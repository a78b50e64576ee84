#pragma once

#include "core/saves/ScoreFilter.h"
#include "core/shared/EnumArray.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// One of the periods over the map's list of top players. The selected one is white, and pulses.
class MissionTreeTileHUD_TopScoresTab : public engine::Component {
public:
    using ScoreFilter = ::ScoreFilter;

    static inline ScoreFilter mCurrentScoreFilter = ScoreFilter::AllTime;

    static void Describe(engine::Description<MissionTreeTileHUD_TopScoresTab>& type);
    static void ApplySelectedTab();

    /// Stores the period in the profile, and loads its list.
    void SetSelected();
    void SetSelectedAppearance();

private:
    void OnCreate() override;
    void OnStart() override { ApplySelectedTab(); }

    static inline EnumArray<ScoreFilter, engine::Handle<MissionTreeTileHUD_TopScoresTab>, 3>
        mMissionTreeTileHUD_TopScoresTabs;

    ScoreFilter m_ScoreFilter = ScoreFilter::AllTime;
    engine::Color m_Color_Unselected = engine::kWhite;
};
