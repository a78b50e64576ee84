/*
 * Shows queued notices one at a time in a banner at the top of the screen. Update creates the
 * banner's object once there is a first notice, and drops the front one when its time is up. The
 * banner keeps no text itself: it asks the board on each GUI call and draws nothing when the queue
 * is empty.
 */
#include "engine/platform/NoticeBoard.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

/// Built in code, since it has to show when nothing else works.
class NoticeBanner : public Component {
    void OnGui() override {
        constexpr int kAboveEverything = -10000;
        constexpr float kWidth = 860.f;
        constexpr float kTop = 16.f;
        constexpr float kEdge = 2.f;
        const std::string* text = Engine::Current().Notices().Showing();
        if (!text) return;

        GuiStyle style;
        style.normal = {.backgroundColor = Color{0.03f, 0.05f, 0.09f, 1.f}, .textColor = kWhite};
        style.padding = {24.f, 24.f, 14.f, 14.f};
        style.fontSize = 26.f;
        style.wordWrap = true;
        Gui::SetMatrix(Mat4(1.f));
        Gui::SetColor(kWhite);
        Gui::SetDepth(kAboveEverything);
        const Rect box{(Screen::Size().x - kWidth) / 2.f, kTop, kWidth, Gui::MeasureHeight(*text, style, kWidth)};
        Gui::Fill({box.x - kEdge, box.y - kEdge, box.width + 2.f * kEdge, box.height + 2.f * kEdge},
                  {1.f, 0.7f, 0.2f, 1.f});
        Gui::Box(box, *text, style);
    }
};

}  // namespace

ENGINE_COMPONENT(NoticeBanner);

void NoticeBoard::Add(std::string text) {
    // The notice on show stays at the front of the queue, so this one search covers it and the
    // waiting ones.
    if (std::ranges::count(m_Queue, text) == 0) m_Queue.push_back(std::move(text));
}

void NoticeBoard::Update(float seconds) {
    if (m_Queue.empty()) return;
    if (!m_Banner) {
        m_Banner = &CreateObject("Notice");
        m_Banner->Add<NoticeBanner>();
        KeepAcrossScenes(*m_Banner);
    }
    m_ShownFor += seconds;
    if (m_ShownFor < kSeconds) return;
    m_Queue.pop_front();
    // The next notice gets its full time.
    m_ShownFor = 0.f;
}

}  // namespace engine
