/*
 * Types one summary line in two steps, the caption and then the value, and raises OnRowComplete
 * when the value is done. SetValues only stores the texts; RunRow starts the typing, so SetValues
 * and Toggle have to come first.
 */
#include "frontend/panels/MissionSummaryStatRow.h"

#include <algorithm>

#include "core/shared/EnumArray.h"
#include "engine/scene/Description.h"
#include "ui/text/TypingText.h"

using namespace engine;

ENGINE_COMPONENT(MissionSummaryStatRow);

namespace {

constexpr EnumArray<StarRow, std::string_view> kCaptions{
    {"Mission Score:", "Ship Damage:", "Mission Time:", "Enemies Killed:", "Shards Collected:"}};

}  // namespace

void MissionSummaryStatRow::Describe(Description<MissionSummaryStatRow>& type) {
    type.Required("m_RowType", &MissionSummaryStatRow::m_RowType);
    type.Required("m_TypingText_Caption", &MissionSummaryStatRow::m_TypingText_Caption);
    type.Required("m_TypingText_Value", &MissionSummaryStatRow::m_TypingText_Value);
}

void MissionSummaryStatRow::OnCreate() {
    // m_Value is read when the caption finishes, not when the handler is added.
    m_TypingText_Caption->OnTypingComplete.Add(this, [this] { m_TypingText_Value->SetText(m_Value); });
    m_TypingText_Value->OnTypingComplete.Add(this, [this] { OnRowComplete.Raise(*this); });
}

void MissionSummaryStatRow::SetValues(std::string value, const Goals& goals, int starCount, int starsExisting) {
    ClearRow();
    m_Caption = kCaptions.Covers(m_RowType) ? kCaptions[m_RowType] : "";
    m_Value = std::move(value);
    m_StarCount = starCount;
    m_StarsExisting = starsExisting;
    // Goals arrive for three, two and one star and are kept the other way round: {"900", "600",
    // "300"} becomes {"300", "600", "900"}.
    std::ranges::reverse_copy(goals, m_Goals.begin());
}

void MissionSummaryStatRow::RunRow() {
    if (m_RowEnabled) {
        m_TypingText_Caption->SetText(m_Caption);
    } else {
        // A disabled row still reports completion, or the rows after it would never start.
        OnRowComplete.Raise(*this);
    }
}

void MissionSummaryStatRow::Toggle(bool show) {
    m_RowEnabled = show;
    Owner().SetActive(show);
}

void MissionSummaryStatRow::ClearRow() {
    m_TypingText_Caption->SetText("");
    m_TypingText_Value->SetText("");
}
