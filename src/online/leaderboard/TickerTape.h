#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The line of top players that runs across the menus.
class TickerTape : public engine::Component {
public:
    /// Downloads the top players again.
    void LoadLeaderBoard();

    static inline engine::Handle<TickerTape> mSelf;

private:
    engine::Routine DownloadLeaderBoard();
    void LoadLeaderBoardResult(std::string_view xml);

    std::string m_Caption;
};
