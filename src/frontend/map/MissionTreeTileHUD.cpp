/*
 * Shows the card of the selected mission, with the personal best, the top scores and a plate sized
 * to fit them. SetMission starts a fade out and stores the new number. OnFrame waits for that fade
 * to end, then fades in and fills the texts, so one mission's card is gone before the next
 * appears. The reply with the scores comes in its own time, and renews only the top scores and the
 * plate.
 */
#include "frontend/map/MissionTreeTileHUD.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "frontend/map/MissionTreeTile.h"
#include "frontend/map/MissionTreeTileSpawner.h"
#include "frontend/map/ShipControl.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/service/WebInterface.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/fades/MeshFadeRecursive.h"

using namespace engine;
using MissionType = MissionSpawnManager::MissionType;

ENGINE_COMPONENT(MissionTreeTileHUD);

namespace {

/// Of a text whose every line ends in a line break.
float HeightOfLines(const TextMesh& text) {
    // The last line break opens an empty line that counts in the bounds. Three breaks measure as
    // four lines, so three quarters of the height are kept. A text without a break would give 0.
    const auto lines = static_cast<float>(std::ranges::count(text.Text(), '\n'));
    return text.LocalBounds().Size().y * lines / (lines + 1.f);
}

void SetLocalY(Object& object, float y) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({position.x, y, position.z});
}

}  // namespace

void MissionTreeTileHUD::Describe(Description<MissionTreeTileHUD>& type) {
    type.Base<SeenByCamera>();
    type.Needs<MeshFadeRecursive>();
    type.Required("m_TextMesh_Title", &MissionTreeTileHUD::m_TextMesh_Title);
    type.Required("m_TextMesh_MissionStats", &MissionTreeTileHUD::m_TextMesh_MissionStats);
    type.Required("m_TextMesh_TopPlayers", &MissionTreeTileHUD::m_TextMesh_TopPlayers);
    type.Required("m_TextMesh_Message", &MissionTreeTileHUD::m_TextMesh_Message);
    type.Required("m_AtlasSprite_Icon", &MissionTreeTileHUD::m_AtlasSprite_Icon);
    type.Required("m_MeshBG", &MissionTreeTileHUD::m_MeshBG);
    type.Required("m_Card", &MissionTreeTileHUD::m_Card);
    type.Required("m_Foot", &MissionTreeTileHUD::m_Foot);
}

void MissionTreeTileHUD::OnCreate() {
    mSelf = this;
    m_MeshFadeRecursive = Owner().Get<MeshFadeRecursive>();
}

void MissionTreeTileHUD::OnStart() {
    if (WebInterface* web = WebInterface::mSelf) {
        web->OnDownloadMissionScores.Add(this, &MissionTreeTileHUD::mSelf_OnDownloadMissionScores);
        web->StartDownloadLeaderBoardMissionScores(SharedCode::LeaderBoardStats::UserID(), 0);
    }
    m_MeshFadeRecursive->ForceState(FadeState::FadeOut);
}

void MissionTreeTileHUD::OnFrame() {
    // The forward direction is negated to turn the card back toward the viewer, and the camera's
    // own up keeps it level on the screen.
    if (const Camera* camera = ViewingCamera())
        Owner().SetRotation(LookRotation(-camera->Owner().Forward(), camera->Owner().Up()));

    MeshFadeRecursive& fade = *m_MeshFadeRecursive;
    // No fade running after a fade out means that the old card is gone. Once the fade in has
    // begun, the test fails, so the captions are filled once for each change. A mission number of
    // 0 keeps the card hidden.
    if (m_MissionNumber > 0 && fade.CurrentState() == FadeState::None && fade.LastState() == FadeState::FadeOut) {
        fade.StartFadeIn(0.5f);
        UpdateCaptions();
    }
}

void MissionTreeTileHUD::SetMission(int tileIndex) {
    const MissionTreeTile* tile = MissionTreeTileSpawner::TileAt(tileIndex);
    // Choosing the mission already shown does nothing, so the card does not blink.
    if (!tile || tile->MissionNumber() == m_MissionNumber) return;
    m_MeshFadeRecursive->StartFadeOut(1.5f);
    // What it holds then is nothing, or the figures of another save game.
    if (m_MissionNumber == 0) m_MeshFadeRecursive->SetAlpha(0.f);
    m_MissionNumber = tile->MissionNumber();
    MissionTreeTileSpawner::SaveSelectedMission(m_MissionNumber);
}

void MissionTreeTileHUD::ForgetMission() {
    // With 0 stored, the next SetMission accepts even the mission that was just shown.
    m_MissionNumber = 0;
    m_MeshFadeRecursive->SetAlpha(0.f);
}

bool MissionTreeTileHUD::IsFadingOut() const {
    return m_MeshFadeRecursive->CurrentState() == FadeState::FadeOut;
}

void MissionTreeTileHUD::UpdateCaptions() {
    const MissionTreeTile* tile = ShipControl::mSelf ? ShipControl::mSelf->SelectedTile() : nullptr;
    if (!tile) return;
    const bool isEnd =
        ShipControl::GetCampaignEndStatus(m_MissionNumber) == ShipControl::CampaignEndStatus::IsMapPackEnd;
    // Mission 7 reads as 07, and from 100 on the number simply grows wider.
    m_TextMesh_Title->SetText(isEnd ? "Extended Campaign Complete!" : fmt::format("MISSION  {:02}", m_MissionNumber));
    m_AtlasSprite_Icon->ApplyMesh(tile->AtlasSprite());
    m_AtlasSprite_Icon->Owner().SetActive(true);
    m_TextMesh_Message->SetText("");
    // The stats have to be set before LoadTopPlayers, whose last step measures both texts.
    LoadMissionStats();
    LoadTopPlayers();
}

void MissionTreeTileHUD::LoadMissionStats() {
    // An uncompleted mission gets an empty text without the heading, which FitPlateToTexts then
    // passes over.
    if (m_MissionNumber > SharedCode::PlayerInfo::GetHighestMissionCompleted())
        return m_TextMesh_MissionStats->SetText("");
    std::string rows;
    for (const StarRow row : kEnumValues<StarRow>) rows += GetStatData(row);
    m_TextMesh_MissionStats->SetText("PERSONAL BEST:\n" + (rows.empty() ? "Unplayed" : rows));
}

std::string MissionTreeTileHUD::GetStatData(StarRow rowType) const {
    const MissionType type = MissionTreeTileSpawner::GetMissionTypeForNumber(m_MissionNumber);
    // A Sequence mission keeps only the Health row, and a BossBattle drops Kills. The empty result
    // has no line break, so a dropped row takes up no space.
    if (type == MissionType::Sequence && rowType != StarRow::Health) return "";
    if (type == MissionType::BossBattle && rowType == StarRow::Kills) return "";
    std::string text;
    int stars = 0;
    SharedCode::SceneInfo::GetMissionStatForRowType(m_MissionNumber, rowType, text, stars, m_ProfileNode);
    // HeightOfLines relies on this closing line break.
    return text + "\n";
}

void MissionTreeTileHUD::LoadTopPlayers() {
    m_TextMesh_TopPlayers->SetText("");
    if (m_MissionNumber > 0) LoadTopScoresFromXML(m_MissionNumber);
    FitPlateToTexts();
}

void MissionTreeTileHUD::FitPlateToTexts() {
    constexpr float kGap = 0.14f;
    // The texts are stacked downwards from 0. With stats 0.6 high and scores 0.4 high, the stats
    // go to -0.14 and the scores to -0.88, and the height ends at 1.28. An empty text adds neither
    // height nor gap.
    float height = 0.f;
    for (TextMesh* text : {m_TextMesh_MissionStats, m_TextMesh_TopPlayers}) {
        if (text->Text().empty()) continue;
        SetLocalY(text->Owner(), -height - kGap);
        height += kGap + HeightOfLines(*text);
    }
    m_MeshBG->SetEnabled(height > 0.f);
    m_Foot->SetEnabled(height > 0.f);
    // With no text the plate is switched off and keeps its last scale, so it is not squashed to 0.
    if (height > 0.f) m_MeshBG->Owner().SetLocalScale({1.f, height, 1.f});
    SetLocalY(m_Foot->Owner(), -height);
    // The stack grows only downwards, so the card is raised by half its height to make up for it,
    // 0.64 in the case above.
    SetLocalY(*m_Card, height / 2.f);
}

void MissionTreeTileHUD::LoadTopScoresFromXML(int missionNumber) {
    m_TextMesh_TopPlayers->SetText(GetTopScoresForMission(missionNumber, m_TopMissionScores));
}

void MissionTreeTileHUD::mSelf_OnDownloadMissionScores(const std::string& response) {
    m_TopMissionScores = XmlNode::Parse(response);
    // A reply that gives no node ends here, before it can replace the cached text.
    if (!m_TopMissionScores) return;
    CacheMissionTopScores(response);
    // The card may already be showing, so its scores and plate are renewed at once.
    LoadTopPlayers();
}

bool MissionTreeTileHUD::IsScreenPositionInBounds(Vec2 screenPosition) const {
    const Camera* camera = ViewingCamera();
    // The plate's bounds decide the hit, and without a camera nothing is hit.
    return camera && m_MeshBG->WorldBounds().Intersect(camera->ScreenPointToRay(screenPosition));
}
