/*
 * Sets up what a scene needs from the start and serves the GUI scaling, version texts, install id
 * and frame rate to the rest of the game. Creation fills in the web interface, the fader and the
 * music controller where they are absent; the start then measures the screen and begins the
 * scene's clock. From there each frame feeds the frame counter, whose results the debug display
 * and the FPS getters read. Scale, version and install id are static and outlast a scene, while
 * the frame rate samples belong to one anchor.
 */
#include "core/AppGlobal.h"

#include <algorithm>
#include <numeric>

#include "core/GameOptions.h"
#include "core/MusicController.h"
#include "core/ScreenFade.h"
#include "core/shared/Formats.h"
#include "core/shared/Text.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"
#include "mission/ProjectileManager.h"
#include "online/service/WebInterface.h"
#include "player/hud/WeaponButton_PlaceHolder.h"

using namespace engine;

ENGINE_COMPONENT(AppGlobal);

namespace {

constexpr Vec2 kCentredLayoutSize{800.f, 480.f};
constexpr std::string_view kMusicControllerPath = "Audio/PF_MusicController";

// One slot, not a stack: calls to adjust and restore must come in pairs that do not nest, since an
// inner adjust would overwrite the matrix the outer one has to bring back.
Mat4 mDefaultMatrix;

}  // namespace

void AppGlobal::Describe(Description<AppGlobal>& type) {
    type.Field("m_WebInterfacePrefab", &AppGlobal::m_WebInterfacePrefab);
    type.Field("m_ScreenFadePrefab", &AppGlobal::m_ScreenFadePrefab);
    type.Field("m_EnableSoundInEditorMode", &AppGlobal::m_EnableSoundInEditorMode);
}

void AppGlobal::OnCreate() {
    mSelf = this;
    // A screen of 1996 x 1122 gives a scale of 2 on both axes; depth stays at 1.
    mGUIOffsetScale = {Screen::Size() / mDevelopmentScreenSize, 1.f};
    if (!WebInterface::mSelf && m_WebInterfacePrefab) Instantiate(*m_WebInterfacePrefab);
    // A fader that the scene lists after the anchor has not made itself known yet.
    if (m_ScreenFadePrefab && !FindFirst<ScreenFade>()) Instantiate(*m_ScreenFadePrefab);
    LoadMusicController();
}

void AppGlobal::OnStart() {
    InitScale();
    m_LastUpdate = m_TimeSceneStarted = Time::Now();
    // In the editor the component's own switch replaces the stored sound option at every scene
    // start, and the music stops or resumes with it.
    if (Settings::IsDevelopmentEditor()) SharedCode::GameOptions::SetSoundOn(m_EnableSoundInEditorMode);
}

// The controller survives scene changes, so in later scenes this returns at once and the music
// plays on.
void AppGlobal::LoadMusicController() {
    if (MusicController::mSelf) return;
    const Object* controller = LoadTemplate(kMusicControllerPath);
    if (!controller) return Log::Error("the template {} is missing", kMusicControllerPath);
    Instantiate(*controller);
}

// With a first year of 2001 and a clock in 2004 the years read 2001-2004. A clock at or before the
// first year leaves the first year alone.
std::string AppGlobal::CopyrightLine() {
    const int first = Settings::Get("copyrightYear").AsInt();
    const int present = Clock::LocalTime().tm_year + 1900;
    return fmt::format("© {}{} {}", first, present > first ? fmt::format("-{}", present) : "",
                       Settings::Get("copyrightHolder").AsString());
}

std::string AppGlobal::VersionMessage() {
    if (!IsVersionOutDated()) return "ver " + mVersion;
    return fmt::format("ver {}\nThere is a newer version of this game\n \"version {}\" available for download!",
                       mVersion, mMaxVersion);
}

bool AppGlobal::IsVersionOutDated() {
    return SharedCode::CompareVersion(mMaxVersion, mVersion) > 0;
}

// Anything below 1 counts as no id, so the preference is read again on each call until it holds
// one; after that the cached number answers.
int AppGlobal::InstallID() {
    if (mInstallID < 1) mInstallID = Prefs().GetInt(ppInstallID);
    return mInstallID;
}

// A number below 1 clears only the cached id. The stored one stays, and the next InstallID call
// reads it back.
void AppGlobal::SetInstallID(int id) {
    mInstallID = id;
    if (id > 0) Prefs().SetInt(ppInstallID, id);
}

void AppGlobal::InitInstallID() {
    if (InstallID() <= 0 && WebInterface::mSelf) WebInterface::mSelf->StartCreateInstallID();
}

void AppGlobal::GUIMatrix_AdjustToScreen() {
    mDefaultMatrix = Gui::Matrix();
    Gui::SetMatrix(Compose({}, {}, mGUIOffsetScale));
}

void AppGlobal::GUIMatrix_RestoreDefault() {
    Gui::SetMatrix(mDefaultMatrix);
}

// A GUI may be drawn before the first anchor has started, so the scale is measured here if nobody
// has done it yet.
void AppGlobal::AdjustGUI() {
    if (!mScaleSet) InitScale();
    Gui::ScaleAroundPivot(mScale, mCenterScreen);
}

void AppGlobal::InitScale() {
    mCenterScreen = Vec2(Screen::Width() / 2, Screen::Height() / 2);
    // Each axis has its own factor: 1600 x 960 gives 2 and 2, but 1600 x 480 gives 2 and 1, which
    // stretches the layout sideways.
    mScale = Screen::Size() / kCentredLayoutSize;
    mScaleSet = true;
    ProjectileManager::AdjustAllManagersOutsideScreen();
    WeaponButton_PlaceHolder::AdjustToScreen();
}

// Takes the number between the family name and the comma: "iPhone4,1" becomes "4,1", then 4, and
// gives 0.35, while "iPhone10,3" gives 10 and so 0.1. Models of no listed family give 0.
float AppGlobal::GetScaleOffsetForDeviceModel() {
    std::string model = Device::Model();
    if (model.find("iPad") != model.npos) return 1.f;
    for (std::string_view family : {"iPhone", "iPod"}) {
        const std::size_t at = model.find(family);
        if (at == model.npos) continue;
        model.erase(at, family.size());
        return SharedCode::ParseInt(model.substr(0, model.find(','))) < 5 ? 0.35f : 0.1f;
    }
    return 0.f;
}

void AppGlobal::OnFrame() {
    const float now = Time::Now();
    ++m_FrameCount;
    if (Time::Passed(now, m_LastUpdate + m_UpdateInterval)) {
        // Divides by the time that really passed, not by the interval: 60 frames in 1.2 seconds
        // are 50 FPS.
        m_Fps = static_cast<float>(m_FrameCount) / (now - m_LastUpdate);
        m_FrameCount = 0;
        m_LastUpdate = now;
    }
    // Recording ends when the array is full, so average, low and high describe the first 100
    // samples of the scene and not its latest state.
    if (m_FPSValueIndex < std::ssize(m_FpsValues) &&
        Time::Passed(now, m_LastFPSValueRecorded + m_FPSValueRecordInterval)) {
        m_FpsValues[m_FPSValueIndex++] = m_Fps;
        m_LastFPSValueRecorded = now;
    }
}

float AppGlobal::TimeInScene() const {
    return Time::Now() - m_TimeSceneStarted;
}

float AppGlobal::AverageFPS() const {
    if (m_FPSValueIndex == 0) return 0.f;
    // Slots not yet written are 0 and add nothing, so the whole array can be summed as long as the
    // divisor is the sample count: 30 and 60 give 90 / 2 = 45.
    return std::accumulate(m_FpsValues.begin(), m_FpsValues.end(), 0.f) / static_cast<float>(m_FPSValueIndex);
}

float AppGlobal::LowFPS() const {
    // A scene's first sample is the 0 from before its first measurement, and the next one replaces it.
    float low = 0.f;
    // A low of 0 means that none is held yet: the samples 0, 58, 45, 60 take it from 0 to 58 to
    // 45, where it stays.
    for (int i = 0; i < m_FPSValueIndex; ++i)
        if (low == 0.f || low > m_FpsValues[i]) low = m_FpsValues[i];
    return low;
}

float AppGlobal::HighFPS() const {
    return std::ranges::max(m_FpsValues);
}

void AppGlobal::OnGui() {
    if (!Settings::IsDebugBuild()) return;
    const GuiStyle style{.fontSize = 18.f, .shadowColor = kBlack};
    const float left = Screen::Size().x * 0.5f - 50.f;
    Gui::Box({left, 10.f, 100.f, 30.f}, "FPS: " + SharedCode::FormatWhole(m_Fps), style);
    Gui::Box({left, 30.f, 100.f, 30.f}, "AVG: " + SharedCode::FormatWhole(AverageFPS()), style);
}
