/*
 * Switches the period of the top scores. A click on a tab puts its filter into a static that the
 * tabs share and into the profile, repaints the registered tabs and has the map's HUD load its
 * list again. The tabs reach each other through a static array, which each one enters at creation.
 */
#include "frontend/map/MissionTreeTileHUD_TopScoresTab.h"

#include "core/saves/Profiles.h"
#include "engine/scene/Description.h"
#include "frontend/map/MissionTreeHUD.h"
#include "frontend/title/SplashGUIMenus.h"
#include "ui/animators/AnimateScale.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(MissionTreeTileHUD_TopScoresTab);

void MissionTreeTileHUD_TopScoresTab::Describe(Description<MissionTreeTileHUD_TopScoresTab>& type) {
    type.Needs<Clickable3DObject>();
    type.Required("m_ScoreFilter", &MissionTreeTileHUD_TopScoresTab::m_ScoreFilter);
    type.Field("m_Color_Unselected", &MissionTreeTileHUD_TopScoresTab::m_Color_Unselected);
}

void MissionTreeTileHUD_TopScoresTab::OnCreate() {
    Owner().Get<Clickable3DObject>()->OnMouseUp.Add(this, [this] {
        if (!SplashGUIMenus::IgnoreInput()) SetSelected();
    });
    // There is one slot per filter, so a second tab with the same m_ScoreFilter would take the
    // place of the first, which would then no longer be repainted.
    mMissionTreeTileHUD_TopScoresTabs[m_ScoreFilter] = this;
}

void MissionTreeTileHUD_TopScoresTab::SetSelected() {
    if (m_ScoreFilter == mCurrentScoreFilter) return;
    mCurrentScoreFilter = m_ScoreFilter;
    Profiles::SetScoreFilter(m_ScoreFilter);
    ApplySelectedTab();
    if (MissionTreeHUD::mSelf) MissionTreeHUD::mSelf->LoadLeaderBoard();
}

void MissionTreeTileHUD_TopScoresTab::ApplySelectedTab() {
    for (MissionTreeTileHUD_TopScoresTab* tab : mMissionTreeTileHUD_TopScoresTabs)
        if (tab) tab->SetSelectedAppearance();
}

void MissionTreeTileHUD_TopScoresTab::SetSelectedAppearance() {
    const bool selected = m_ScoreFilter == mCurrentScoreFilter;
    if (TextMesh* text = Owner().GetInChildren<TextMesh>()) text->SetColor(selected ? kWhite : m_Color_Unselected);
    if (AnimateScale* pulse = Owner().GetInChildren<AnimateScale>()) {
        pulse->SetEnabled(selected);
        // Disabling alone could leave the text at whatever size the pulse had reached.
        if (!selected) pulse->ScaleToDefault();
    }
}
