#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

/// The anchor that every scene holds once. It makes sure that the web interface, the fader and the music exist, keeps
/// the version and the install id, scales the GUI to the screen, and measures the scene's frame rate.
class AppGlobal : public engine::Component {
public:
    /// The screen for which the GUI is laid out.
    static constexpr engine::Vec2 mDevelopmentScreenSize{998.f, 561.f};
    static constexpr std::string_view ppInstallID = "Install";

    /// Scales the GUI from that layout to the screen for as long as it lives.
    class ScaledGui {
    public:
        ScaledGui() { GUIMatrix_AdjustToScreen(); }
        ~ScaledGui() { GUIMatrix_RestoreDefault(); }
        ScaledGui(const ScaledGui&) = delete;
        ScaledGui& operator=(const ScaledGui&) = delete;
    };

    static void Describe(engine::Description<AppGlobal>& type);

    static std::string CopyrightLine();
    static std::string VersionMessage();
    static bool IsVersionOutDated();

    /// 0 until the service has given one.
    static int InstallID();
    static void SetInstallID(int id);
    /// Asks the service for an id when there is none.
    static void InitInstallID();

    static void GUIMatrix_AdjustToScreen();
    static void GUIMatrix_RestoreDefault();
    /// The other scaling: from a layout of 800 x 480, about the centre of the screen.
    static void AdjustGUI();
    /// Measures the screen, and moves what is placed by its edges.
    static void InitScale();
    static float GetScaleOffsetForDeviceModel();

    static void LoadMusicController();

    float TimeInScene() const;
    float AverageFPS() const;
    float LowFPS() const;
    float HighFPS() const;

    static inline engine::Handle<AppGlobal> mSelf;
    static inline const std::string mVersion = "2.0.12";
    static inline std::string mMaxVersion;  ///< The newest that the service reported.
    static inline engine::Vec3 mGUIOffsetScale{1.f};
    static inline engine::Vec2 mCenterScreen;
    static inline engine::Vec2 mScale;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;

    static inline bool mScaleSet = false;
    static inline int mInstallID = 0;

    engine::Handle<engine::Object> m_WebInterfacePrefab;
    engine::Handle<engine::Object> m_ScreenFadePrefab;
    bool m_EnableSoundInEditorMode = true;

    float m_Fps = 0.f;
    int m_FrameCount = 0;
    float m_UpdateInterval = 1.f;
    float m_LastUpdate = 0.f;
    std::array<float, 100> m_FpsValues{};
    float m_LastFPSValueRecorded = 10.f;  ///< Leaves the first seconds of a run unrecorded.
    float m_FPSValueRecordInterval = 1.f;
    int m_FPSValueIndex = 0;
    float m_TimeSceneStarted = 0.f;
};
