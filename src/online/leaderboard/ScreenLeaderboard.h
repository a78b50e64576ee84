#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiStyle.h"
#include "engine/scene/Component.h"

class Clickable3DObject;
class LeaderBoardSignIn;
class ScrollBar;
namespace engine {
class Camera;
class Renderer;
class TextMesh;
}  // namespace engine

/// The hub's tab with the whole leaderboard, as a table that scrolls, and the buttons to sign in, sign out and join.
class ScreenLeaderboard : public engine::Component {
public:
    static void Describe(engine::Description<ScreenLeaderboard>& type);

    void Show();
    void Hide() { Owner().SetActive(false); }
    void LoadLeaderBoard();
    void LoadLeaderBoardResult(const std::string& xml);
    void SetCameraForTag(const std::string& tag);

    /// "75%"; empty unless both are numbers and something was fired.
    static std::string GetAccuracy(std::string_view fired, std::string_view hit);

    static inline engine::Handle<ScreenLeaderboard> mSelf;

    engine::Handle<LeaderBoardSignIn> m_SignInDialogPrefab;  ///< The scene's dialog, once the screen is created.

private:
    static constexpr std::size_t kColumns = 6;

    struct Row {
        std::string memberID;
        std::array<std::string, kColumns> cells;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnGui() override;

    std::array<engine::TextMesh*, kColumns> Anchors() const;
    void Initialize();
    void UpdateSignedInUser();
    void UpdateHeading();
    void DrawRow(const Row& row, float top) const;

    void m_Button_SignIn_OnMouseUp();
    void m_Button_Back_OnMouseUp();
    void m_ScrollBar_OnScroll(float percentage);
    void mSelf_OnSignInComplete();

    engine::Handle<Clickable3DObject> m_Button_SignIn;
    engine::Handle<Clickable3DObject> m_Button_Join;
    engine::Handle<engine::TextMesh> m_SignInStatusText;
    engine::Handle<engine::TextMesh> m_DownloadStatusText;
    /// Each marks the top left corner of its column's first cell.
    engine::Handle<engine::TextMesh> m_Value_Rank, m_Value_Name, m_Value_Kills, m_Value_Score, m_Value_Time,
        m_Value_Shards;
    engine::Handle<ScrollBar> m_ScrollBar;
    engine::Handle<engine::Renderer> m_ValueAreaGuide;
    engine::GuiStyle m_StatStyle;
    std::string m_CameraTag;

    engine::Handle<engine::Camera> m_Camera;
    std::array<engine::Vec2, kColumns> m_ValueScreenPositions{};
    engine::Rect m_ValueAreaBounds;  ///< In the GUI's coordinates.
    std::vector<Row> m_Rows;
    int m_MaxRowsPerPage = 0;  ///< 0 until the board has been drawn.
    int m_startingIndex = 0;
    int m_userID = 0;
    std::string m_userName;
};
