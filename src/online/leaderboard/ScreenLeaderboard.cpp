/*
 * Shows the leaderboard as a table of GUI boxes, laid over text meshes in the scene that mark the
 * columns. Show resets the view and asks the web interface for the board; the reply comes in
 * through the event that OnStart subscribes to, and LoadLeaderBoardResult turns it into rows of
 * finished text. OnGui draws the rows from m_startingIndex on that fit the value area, and counts
 * them for the scroll bar. OnCreate has to run before OnStart, which needs the camera and the
 * dialog it sets up.
 */
#include "online/leaderboard/ScreenLeaderboard.h"

#include <algorithm>

#include "core/ScreenFade.h"
#include "core/camera/CameraHelper.h"
#include "core/saves/Profiles.h"
#include "core/shared/Formats.h"
#include "core/shared/Parsers.h"
#include "core/shared/Text.h"
#include "core/shared/XmlHelpers.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/members/LeaderBoardSignIn.h"
#include "online/messages/PushNotification.h"
#include "online/service/WebInterface.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/buttons/ScrollBar.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(ScreenLeaderboard);

namespace {

constexpr Vec2 kCellSize{100.f, 20.f};
constexpr float kRowPitch = 22.f;
constexpr Color kOwnRowColor{1.f, 0.92f, 0.016f};
// Serves as state as well as label: a click on the button signs out only if its text equals this,
// so UpdateHeading has to set the very same text.
constexpr std::string_view kSignOut = "Sign Out";

bool IsComplete(const XmlNode& row) {
    constexpr std::string_view kAttributes[] = {"UserName",        "kills",     "score", "timePlayedInSeconds",
                                                "shardsCollected", "shardsLost"};
    return std::ranges::all_of(kAttributes, [&](std::string_view name) { return row.Attribute(name).has_value(); });
}

// The result may be negative: 3 collected and 5 lost wrap to a huge unsigned number, which the
// cast turns back into -2.
std::int64_t ShardsKept(const XmlNode& row) {
    // Unsigned, so that absurd counts wrap round rather than overflow.
    const auto count = [&](const char* name) { return static_cast<std::uint64_t>(GetAttributeValue_Long(row, name)); };
    return static_cast<std::int64_t>(count("shardsCollected") - count("shardsLost"));
}

}  // namespace

// Required is used for what the methods reach without a check, while m_SignInDialogPrefab may be
// missing and is tested before each use.
void ScreenLeaderboard::Describe(Description<ScreenLeaderboard>& type) {
    type.Required("m_Button_SignIn", &ScreenLeaderboard::m_Button_SignIn);
    type.Required("m_Button_Join", &ScreenLeaderboard::m_Button_Join);
    type.Required("m_SignInStatusText", &ScreenLeaderboard::m_SignInStatusText);
    type.Required("m_DownloadStatusText", &ScreenLeaderboard::m_DownloadStatusText);
    type.Required("m_Value_Rank", &ScreenLeaderboard::m_Value_Rank);
    type.Required("m_Value_Name", &ScreenLeaderboard::m_Value_Name);
    type.Required("m_Value_Kills", &ScreenLeaderboard::m_Value_Kills);
    type.Required("m_Value_Score", &ScreenLeaderboard::m_Value_Score);
    type.Required("m_Value_Time", &ScreenLeaderboard::m_Value_Time);
    type.Required("m_Value_Shards", &ScreenLeaderboard::m_Value_Shards);
    type.Required("m_ScrollBar", &ScreenLeaderboard::m_ScrollBar);
    type.Required("m_ValueAreaGuide", &ScreenLeaderboard::m_ValueAreaGuide);
    type.Field("m_StatStyle", &ScreenLeaderboard::m_StatStyle);
    type.Field("m_CameraTag", &ScreenLeaderboard::m_CameraTag);
    type.Field("m_SignInDialogPrefab", &ScreenLeaderboard::m_SignInDialogPrefab);
    type.Method("SetCameraForTag", &ScreenLeaderboard::SetCameraForTag);
    type.Method("m_Button_Back_OnMouseUp", &ScreenLeaderboard::m_Button_Back_OnMouseUp);
}

void ScreenLeaderboard::OnCreate() {
    mSelf = this;
    // From here on the field holds the scene's own copy, so that OnStart subscribes to the same
    // dialog that a click will show.
    if (m_SignInDialogPrefab) m_SignInDialogPrefab = &Instantiate(*m_SignInDialogPrefab);
    m_Button_SignIn->OnMouseUp.Add(this, &ScreenLeaderboard::m_Button_SignIn_OnMouseUp);
    m_Button_Join->OnMouseUp.Add(this, [] { SignInDialog::OpenRegistration(); });
    m_ScrollBar->OnScroll.Add(this, [this](ScrollBar&, ScrollBarButton&, float part) { m_ScrollBar_OnScroll(part); });
    SetCameraForTag(m_CameraTag);
}

void ScreenLeaderboard::OnStart() {
    UpdateSignedInUser();
    UpdateHeading();
    if (m_Camera) {
        const Bounds area = m_ValueAreaGuide->WorldBounds();
        // Screen points count y from the bottom and the GUI from the top: on a screen 720 high, an
        // area from 100 to 600 gets its top at 120 and a height of 500.
        const Vec3 min = m_Camera->WorldToScreenPoint(area.Min()), max = m_Camera->WorldToScreenPoint(area.Max());
        m_ValueAreaBounds = {min.x, Screen::Size().y - max.y, max.x - min.x, max.y - min.y};
    }
    if (m_SignInDialogPrefab)
        m_SignInDialogPrefab->OnSignInComplete.Add(this, &ScreenLeaderboard::mSelf_OnSignInComplete);
    if (WebInterface* web = WebInterface::mSelf)
        web->OnDownloadLeaderBoard.Add(this, &ScreenLeaderboard::LoadLeaderBoardResult);
}

void ScreenLeaderboard::SetCameraForTag(const std::string& tag) {
    m_CameraTag = tag;
    m_Camera = CameraHelper::FindCameraOrFirst(tag);
}

void ScreenLeaderboard::Show() {
    Owner().SetActive(true);
    Initialize();
}

std::array<TextMesh*, ScreenLeaderboard::kColumns> ScreenLeaderboard::Anchors() const {
    return {m_Value_Rank, m_Value_Name, m_Value_Kills, m_Value_Score, m_Value_Time, m_Value_Shards};
}

void ScreenLeaderboard::Initialize() {
    // The meshes only mark where the columns stand; OnGui draws the cells, and text left here
    // would show as well.
    for (TextMesh* anchor : Anchors()) anchor->SetText("");
    m_ScrollBar->Initialize();
    m_startingIndex = 0;
    // The member may have signed out on the map meanwhile.
    UpdateSignedInUser();
    UpdateHeading();
    LoadLeaderBoard();
}

void ScreenLeaderboard::UpdateSignedInUser() {
    Profiles::GetUserIDs(m_userID, m_userName);
}

void ScreenLeaderboard::UpdateHeading() {
    const bool signedIn = !m_userName.empty() && LeaderBoardStats::UserID() > 0;
    m_SignInStatusText->Owner().SetActive(signedIn);
    if (signedIn) m_SignInStatusText->SetText("Signed in as " + m_userName + " ");
    m_Button_SignIn->m_Text->SetText(signedIn ? kSignOut : "Sign In");
    m_Button_Join->Owner().SetActive(!signedIn);
}

void ScreenLeaderboard::LoadLeaderBoard() {
    m_DownloadStatusText->SetText("Downloading leaderboard statistics...");
    if (WebInterface::mSelf) WebInterface::mSelf->StartDownloadLeaderBoard();
}

void ScreenLeaderboard::LoadLeaderBoardResult(const std::string& xml) {
    // Cleared before parsing, so that a failed download does not leave the last board on view.
    m_Rows.clear();
    // A page is measured from the top of each new board.
    m_MaxRowsPerPage = m_startingIndex = 0;
    m_ScrollBar->ResetScrollButton();
    const XmlNode board = XmlNode::Parse(xml);
    if (!board) {
        return m_DownloadStatusText->SetText(
            "Failed to download leaderboard statistics.\nMake sure you have an active internet connection!");
    }
    const std::vector<XmlNode> rows = board.Children();
    m_DownloadStatusText->SetText(rows.empty() ? "No leaderboard data available!" : "");
    for (const XmlNode& row : rows) {
        // Stops rather than skips: ranks are counted from the rows taken so far, so leaving one
        // out would move those below it up a place.
        if (!IsComplete(row)) break;
        m_Rows.push_back(
            {GetAttributeValue(row, "UserAccountID"),
             {FormatWhole(static_cast<int>(m_Rows.size()) + 1), GetAttributeValue(row, "UserName"),
              FormatWhole(GetAttributeValue_Long(row, "kills")), FormatWhole(GetAttributeValue_Long(row, "score")),
              LeaderBoardStats::FormatTimeInSeconds(GetAttributeValue_Int(row, "timePlayedInSeconds")),
              FormatWhole(ShardsKept(row))}});
    }
}

void ScreenLeaderboard::OnGui() {
    if (!m_Camera || ScreenFade::IsFading() || PushNotification::Showing()) return;
    // In every pass, since the window may have changed its shape.
    std::ranges::transform(Anchors(), m_ValueScreenPositions.begin(), [this](const TextMesh* anchor) -> Vec2 {
        return m_Camera->WorldToScreenPoint(anchor->Owner().Position());
    });
    float top = Screen::Size().y - m_ValueScreenPositions.front().y;
    int visited = 0;
    for (int index = m_startingIndex; index < std::ssize(m_Rows); ++index) {
        if (top > m_ValueAreaBounds.y) DrawRow(m_Rows[index], top);
        ++visited;
        top += kRowPitch;
        // Rows go on while their top lies inside the area: with an area from 100 to 210 and a
        // first top at 101, five rows are visited, since the sixth would start at 211.
        if (top >= m_ValueAreaBounds.y + m_ValueAreaBounds.height) break;
    }
    // Measured once for each board, while it stands at its first row. Near the end of the list
    // fewer rows are visited, which would make the page too small.
    if (m_MaxRowsPerPage == 0) m_MaxRowsPerPage = visited;
}

void ScreenLeaderboard::DrawRow(const Row& row, float top) const {
    GuiStyle style = m_StatStyle;
    if (m_userID > 0) style.normal.textColor = row.memberID == std::to_string(m_userID) ? kOwnRowColor : kWhite;
    for (std::size_t column = 0; column < kColumns; ++column)
        Gui::Box({m_ValueScreenPositions[column].x, top, kCellSize.x, kCellSize.y}, row.cells[column], style);
}

void ScreenLeaderboard::m_ScrollBar_OnScroll(float percentage) {
    // The page size is unknown until OnGui has drawn the board, and hiddenRows would come out as
    // the whole list.
    if (m_MaxRowsPerPage == 0) return;
    const auto hiddenRows = static_cast<float>(std::ssize(m_Rows) - m_MaxRowsPerPage);
    // With 50 rows, 12 to a page and the bar half way, the index is 38 * 0.5 = 19. A board that
    // fits its page has no hidden rows and stays at 0.
    m_startingIndex = std::max(0, static_cast<int>(hiddenRows * percentage));
}

void ScreenLeaderboard::m_Button_SignIn_OnMouseUp() {
    if (m_Button_SignIn->m_Text->Text() == kSignOut) {
        Profiles::SignOutUser();
        UpdateSignedInUser();
        UpdateHeading();
    } else if (m_SignInDialogPrefab) {
        m_SignInDialogPrefab->Show(&Owner());
    }
}

void ScreenLeaderboard::mSelf_OnSignInComplete() {
    UpdateSignedInUser();
    UpdateHeading();
}

void ScreenLeaderboard::m_Button_Back_OnMouseUp() {
    SetEnabled(false);
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("SpaceSplash", 1.f);
}

std::string ScreenLeaderboard::GetAccuracy(std::string_view fired, std::string_view hit) {
    const float shots = ParseFloat(fired), hits = ParseFloat(hit);
    // 40 fired and 30 hit give 75%. Zero shots end here before the division, and zero hits count
    // only if the text itself is 0, since other text may come out as 0 too.
    if (shots == 0.f || (hits == 0.f && Trim(hit) != "0")) return "";
    return FormatWhole(hits / shots * 100.f) + "%";
}
