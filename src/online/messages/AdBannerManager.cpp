#include "online/messages/AdBannerManager.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"
#include "online/addins/AddIns.h"

using namespace engine;

ENGINE_COMPONENT(AdBannerManager);

void AdBannerManager::OnCreate() {
    mSelf = this;
    SharedCode::AddIns::Load();
    KillIfPurchased();
}

bool AdBannerManager::KillIfPurchased() {
    if (AdBannerManager* manager = std::exchange(mSelf, nullptr)) Destroy(manager->Owner());
    return true;
}

void AdBannerManager::RequestAd() {
    if (mSelf) mSelf->m_BannerState = BannerState::None;
}

bool AdBannerManager::Show(float adDuration) {
    if (Settings::IsDevelopmentEditor() || !mSelf || adDuration <= 0.f) return false;
    mSelf->m_BannerState = BannerState::Requested;
    return true;
}

void AdBannerManager::EndFullScreenAd() {
    m_BannerState = BannerState::Completed;
    mBannerShowing = false;
    OnBannerComplete.Raise();
}
