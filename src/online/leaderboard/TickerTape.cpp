/*
 * Scrolls one line with the leaders of the board from right to left across a strip of the screen,
 * over and over. OnStart measures the strip and starts the download, LoadLeaderBoardResult builds
 * and measures the caption, OnFixedStep moves its rectangle, and OnGui draws it. m_CaptionLoaded
 * holds the movement back until there is a caption, and m_ScrollStarted tells whether a pass is
 * under way.
 */
#include "online/leaderboard/TickerTape.h"

#include <fmt/format.h>

#include "core/ScreenFade.h"
#include "core/shared/Formats.h"
#include "core/shared/Service.h"
#include "core/shared/XmlHelpers.h"
#include "engine/gui/Gui.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(TickerTape);

void TickerTape::Describe(Description<TickerTape>& type) {
    type.Field("m_TickerTapeStyle", &TickerTape::m_TickerTapeStyle);
    type.Required("m_TickerTapePlaceHolder", &TickerTape::m_TickerTapePlaceHolder);
    type.Field("m_ScrollSpeed", &TickerTape::m_ScrollSpeed);
}

void TickerTape::OnCreate() {
    mSelf = this;
    KeepAcrossScenes(Owner());
}

void TickerTape::OnStart() {
    if (const Camera* camera = Camera::Main()) {
        const Bounds strip = m_TickerTapePlaceHolder->WorldBounds();
        m_TTBoundsMin = camera->WorldToScreenPoint(strip.Min());
        m_TTBoundsMax = camera->WorldToScreenPoint(strip.Max());
    }
    LoadLeaderBoard();
}

// Brings the tape back after an empty board has hidden it. While it is showing, nothing is
// downloaded again.
void TickerTape::ShowAgain() {
    if (!mSelf || mSelf->Owner().IsActive()) return;
    mSelf->Owner().SetActive(true);
    mSelf->LoadLeaderBoard();
}

void TickerTape::LoadLeaderBoard() {
    StartRoutine(DownloadLeaderBoard());
}

Routine TickerTape::DownloadLeaderBoard() {
    WebRequest request({.url = fmt::format("{}?act=GetLB&Rows=3&gid={}", ServiceUrl_Data(), mGameID)});
    co_await request.Done();
    LoadLeaderBoardResult(request.Reply().text);
}

void TickerTape::LoadLeaderBoardResult(std::string_view xml) {
    const XmlNode board = XmlNode::Parse(xml);
    // A reply that cannot be parsed leaves the caption that is already running.
    if (!board) return;
    const std::vector<XmlNode> rows = board.Children();
    if (rows.empty()) return Owner().SetActive(false);
    m_Caption = "LEADERBOARD TOP PLAYERS  ";
    for (std::size_t i = 0; i < rows.size() && i < topLimit; ++i)
        m_Caption += fmt::format("                #{}   {}   Score:  {}", i + 1, GetAttributeValue(rows[i], "UserName"),
                                 FormatWhole(GetAttributeValue_Long(rows[i], "score")));
    m_CaptionBounds = Gui::Measure(m_Caption, m_TickerTapeStyle);
    m_CaptionLoaded = true;
    // The rectangle that is under way has the last caption's size.
    m_ScrollStarted = false;
}

// Counts from 0, so 2 gives 3rd; an index outside the table gives an empty text.
std::string_view TickerTape::TranslatePlace(int index) {
    constexpr std::string_view kPlaces[] = {"1st", "2nd", "3rd"};
    return index >= 0 && index < std::ssize(kPlaces) ? kPlaces[index] : "";
}

void TickerTape::OnFixedStep() {
    constexpr float kInset = 2.5f;
    if (!m_CaptionLoaded) return;
    if (m_ScrollStarted) {
        m_CaptionPosition.x -= m_ScrollSpeed * Time::kTick;
        // A pass ends when the caption's right edge has left the strip: 600 wide on a strip from
        // 100 to 900, it runs from x = 900 to below -500. The next step starts it again at the
        // right.
        m_ScrollStarted = m_CaptionPosition.x + m_CaptionPosition.width >= m_TTBoundsMin.x;
    } else {
        // The GUI counts y from the top, so a strip whose upper edge is at 700 on a screen 720
        // high puts the caption at 22.5.
        const float top = Screen::Size().y - (m_TTBoundsMax.y - kInset);
        m_CaptionPosition = {m_TTBoundsMax.x, top, m_CaptionBounds.x, m_CaptionBounds.y};
        m_ScrollStarted = true;
    }
}

// The GUI would lie over the fader, and over the hub, which switches the main camera off.
void TickerTape::OnGui() {
    if (m_ScrollStarted && Camera::Main() && !ScreenFade::IsFading())
        Gui::Box(m_CaptionPosition, m_Caption, m_TickerTapeStyle);
}
