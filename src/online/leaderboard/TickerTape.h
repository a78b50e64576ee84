#pragma once

#include <string>
#include <string_view>

#include "engine/gui/GuiStyle.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

/// The line of top players that runs across the menus. It is kept across scenes; a mission, or an empty board, hides
/// it.
class TickerTape : public engine::Component {
public:
    static void Describe(engine::Description<TickerTape>& type);

    /// Brings a hidden ticker back, with the newest scores.
    static void ShowAgain();
    /// Downloads the top players again.
    void LoadLeaderBoard();
    void LoadLeaderBoardResult(std::string_view xml);
    /// "1st" to "3rd", from 0; empty beyond.
    static std::string_view TranslatePlace(int index);

    static inline engine::Handle<TickerTape> mSelf;

private:
    static constexpr std::size_t topLimit = 5;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnGui() override;
    engine::Routine DownloadLeaderBoard();

    engine::GuiStyle m_TickerTapeStyle;
    engine::Handle<engine::Renderer> m_TickerTapePlaceHolder;  ///< Marks the strip, as the main camera sees it.
    float m_ScrollSpeed = 0.1f;                                ///< Pixels a second.

    engine::Vec2 m_TTBoundsMin, m_TTBoundsMax;
    std::string m_Caption;
    engine::Vec2 m_CaptionBounds;
    engine::Rect m_CaptionPosition;
    bool m_CaptionLoaded = false;
    bool m_ScrollStarted = false;
};
