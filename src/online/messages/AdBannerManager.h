#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// Where adverts would be hooked in. Every copy of the game is free of them, so it removes itself when it is created.
class AdBannerManager : public engine::Component {
public:
    enum class BannerState { None, Completed, Requested, Showing };

    /// Always true: the caller shows no advert and waits for none.
    static bool KillIfPurchased();
    static void RequestAd();
    /// Whether an advert is on its way, to be waited for that long at most.
    static bool Show(float adDuration);
    static void ShowBanner() {}
    static void HideBanner() { mBannerShowing = false; }

    bool IntersistialSupported() const { return true; }
    BannerState CurrentBannerState() const { return m_BannerState; }
    void EndFullScreenAd();

    static inline engine::Handle<AdBannerManager> mSelf;
    static inline bool mBannerShowing = false;
    engine::Event<> OnBannerComplete;

private:
    void OnCreate() override;

    BannerState m_BannerState = BannerState::None;
};
