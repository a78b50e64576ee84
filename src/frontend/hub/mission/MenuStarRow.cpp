/*
 * Chooses a caption and a star count for one goal and writes them to the row's text and star
 * meshes. At start the row is reset and deactivated; Show activates it again and asks either
 * StoredBest or RunSoFar for a Result, depending on m_StatusType. Both sources read static mission
 * state, so a shown row is a snapshot until Show runs again.
 */
#include "frontend/hub/mission/MenuStarRow.h"

#include "core/shared/EnumArray.h"
#include "core/shared/Formats.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "player/hud/PlayerHealthMeter3D.h"

using namespace engine;
using SharedCode::SceneInfo;

ENGINE_COMPONENT(MenuStarRow);

namespace {

struct Result {
    std::string caption;
    int stars = 0;
};

using Captions = EnumArray<StarRow, const char*>;
// Both tables are indexed by StarRow, so an entry's position decides which goal it belongs to.
constexpr Captions kInitialCaptions{{"", "DMG: ", "TIME: ", "KILL%: ", "SHARDS%: "}};
constexpr Captions kCaptionsBeforePlay{{"", "DMG: N/A", "TIME: N/A", "KILLS: N/A", "SHARDS: N/A"}};

// A Sequence mission has just the Health goal, a BossBattle has all but Kills, and other missions
// have every goal.
bool MissionHasGoal(StarRow row) {
    using enum MissionSpawnManager::MissionType;
    const auto mission = MissionSpawnManager::CurrentMissionType();
    if (mission == Sequence) return row == StarRow::Health;
    return mission != BossBattle || row != StarRow::Kills;
}

Result StoredBest(StarRow row) {
    Result best;
    SceneInfo::GetMissionStatForRowType(MissionSpawnManager::mCurrentMission, row, best.caption, best.stars);
    return best;
}

Result RunSoFar(StarRow row) {
    // Setting just the caption leaves stars at 0.
    if (!LevelManager::IsPlaying()) return {kCaptionsBeforePlay[row]};
    const SceneInfo& run = *LevelManager::mSceneInfo;
    // Rates a percentage against the run's goals for this row, for the cases that work out a
    // percentage first.
    const auto starsFor = [&](int percent) {
        return SceneInfo::GetStarCountForTypeAndValue(row, run.GetStarGoals(row), static_cast<float>(percent));
    };
    switch (row) {
        case StarRow::Health: {
            // The fraction is dropped: with 10 health per block, 37 damage would show as 3 cells.
            // The stars come from the run itself, not from this rounded number.
            const int cells = run.m_MissionTotalDamage / PlayerHealthMeter3D::HealthPerBlock();
            return {"DMG: " + SharedCode::FormatWhole(cells) + " cells", run.GetStarCountForType(row)};
        }
        case StarRow::Time: return {"TIME: " + run.MissionTimeFormatted(), run.GetStarCountForType(row)};
        case StarRow::Kills: {
            const int percent = run.PartialKillPercentageValue();
            return {"KILLS: " + std::to_string(percent) + "%", starsFor(percent)};
        }
        case StarRow::Shards: return {"SHARDS: " + run.ShardPercentageCaption(), starsFor(run.ShardPercentage())};
        default: return {};
    }
}

}  // namespace

void MenuStarRow::Describe(Description<MenuStarRow>& type) {
    type.Field("m_StatusType", &MenuStarRow::m_StatusType);
    type.Field("m_RowType", &MenuStarRow::m_RowType);
    type.Required("m_Stars", &MenuStarRow::m_Stars);
    type.Required("m_BlankStarMaterial", &MenuStarRow::m_BlankStarMaterial);
    type.Required("m_FilledStarMaterial", &MenuStarRow::m_FilledStarMaterial);
}

void MenuStarRow::OnStart() {
    Initialize();
    Hide();
}

void MenuStarRow::Initialize() {
    // Covers guards the lookup against a row type outside the table.
    SetCaption(Captions::Covers(m_RowType) ? kInitialCaptions[m_RowType] : "");
    SetStarCount(0);
}

void MenuStarRow::Show() {
    // Returning before SetActive leaves the row as it was, so after OnStart it stays hidden.
    if (!Captions::Covers(m_RowType) || !MissionHasGoal(m_RowType)) return;
    Owner().SetActive(true);
    const Result result = m_StatusType == StatusType::Previous ? StoredBest(m_RowType) : RunSoFar(m_RowType);
    SetCaption(result.caption);
    SetStarCount(result.stars);
}

void MenuStarRow::SetCaption(std::string_view caption) {
    if (TextMesh* text = Owner().GetInChildren<TextMesh>()) text->SetText(caption);
}

void MenuStarRow::SetStarCount(int count) {
    m_StarCount = count;
    // With a count of 2 and three stars, 0 and 1 are filled and 2 is blank. A count above the
    // number of stars fills them all, while m_StarCount keeps the number given.
    for (int i = 0; i < std::ssize(m_Stars); ++i)
        m_Stars[i]->SetSharedMaterial(i < count ? m_FilledStarMaterial : m_BlankStarMaterial);
}

// Switches the renderers and leaves the object active. Show does not turn them back on.
void MenuStarRow::Toggle(bool show) {
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>()) renderer->SetEnabled(show);
}
