#include "online/leaderboard/TickerTape.h"

#include <fmt/core.h>

#include "core/shared/Formats.h"
#include "core/shared/Service.h"
#include "core/shared/XmlHelpers.h"
#include "engine/platform/WebRequest.h"

using namespace engine;
using namespace SharedCode;

void TickerTape::LoadLeaderBoard() {
    StartRoutine(DownloadLeaderBoard());
}

Routine TickerTape::DownloadLeaderBoard() {
    WebRequest request({.url = fmt::format("{}?act=GetLB&Rows=3&gid={}", ServiceUrl_Data(), mGameID)});
    co_await request.Done();
    LoadLeaderBoardResult(request.Reply().text);
}

void TickerTape::LoadLeaderBoardResult(std::string_view xml) {
    constexpr std::size_t kMostPlaces = 5;
    const XmlNode board = XmlNode::Parse(xml);
    if (!board) return;
    const std::vector<XmlNode> rows = board.Children();
    if (rows.empty()) return Owner().SetActive(false);
    m_Caption = "LEADERBOARD TOP PLAYERS  ";
    for (std::size_t i = 0; i < rows.size() && i < kMostPlaces; ++i)
        m_Caption += fmt::format("                #{}   {}   Score:  {}", i + 1, GetAttributeValue(rows[i], "UserName"),
                                 FormatWhole(GetAttributeValue_Long(rows[i], "score")));
}
