#pragma once

#include <array>
#include <string>

#include "core/records/StarRow.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class TypingText;

/// One line of the mission's summary. It types its caption and then its value.
class MissionSummaryStatRow : public engine::Component {
public:
    using Goals = std::array<std::string, 3>;

    static void Describe(engine::Description<MissionSummaryStatRow>& type);

    /// The row has been typed, or was skipped.
    engine::Event<MissionSummaryStatRow&> OnRowComplete;

    /// `goals` are those for three, two and one star.
    void SetValues(std::string value, const Goals& goals, int starCount, int starsExisting);
    void RunRow();
    void Toggle(bool show);
    void ClearRow();
    int StarCount() const { return m_StarCount; }

    StarRow m_RowType = StarRow::Score;

private:
    void OnCreate() override;

    engine::Handle<TypingText> m_TypingText_Caption;
    engine::Handle<TypingText> m_TypingText_Value;

    std::string m_Caption;
    std::string m_Value;
    Goals m_Goals;  ///< For one, two and three stars.
    int m_StarCount = 0;
    int m_StarsExisting = 0;
    bool m_RowEnabled = false;
};
