#pragma once

// For screens of which a scene has at most one, in `mSelf`. One that the scene lacks is skipped.

template <class... Screen>
void SetScreensActive(bool active) {
    ((Screen::mSelf ? Screen::mSelf->Owner().SetActive(active) : void()), ...);
}

/// Through their own Hide.
template <class... Screen>
void HideScreens() {
    ((Screen::mSelf ? Screen::mSelf->Hide() : void()), ...);
}

template <class... Screen>
bool IsAnyScreenActive() {
    return ((Screen::mSelf && Screen::mSelf->Owner().IsActive()) || ...);
}
