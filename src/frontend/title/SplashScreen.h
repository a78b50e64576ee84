#pragma once

#include "engine/scene/Component.h"

/// Starts the title scene: makes sure that there is a hub, readies the statistics, and asks the service for news.
class SplashScreen : public engine::Component {
public:
    static inline engine::Handle<SplashScreen> mSelf;

    static void Describe(engine::Description<SplashScreen>& type);

    /// Asks for the newest version, the cloud copy of the saves, and any request to clear them.
    static void CheckForLatestData();

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Handle<engine::Object> m_InventoryHUD_BGPrefab;
};

/// Marks the title scene. It does nothing.
class ScreenSplash : public engine::Component {};
/// Marks a scene of credits. It does nothing.
class ScreenCredits : public engine::Component {};
