/*
 * Moves the player's options between the stored preferences and the static fields that the game
 * reads, and passes changes on to the music and the ship's controls. Load replaces numbers outside
 * their range with defaults, except for the tilt angle, which is taken as stored. The resets
 * change only the running values, which are lost at the end of the run unless Save follows.
 */
#include "core/GameOptions.h"

#include "core/MusicController.h"
#include "engine/platform/Preferences.h"
#include "player/PlayerShip.h"

using namespace engine;

namespace SharedCode {
namespace {

// Only a stored 1 means true; 0 and every other number mean false.
bool ReadFlag(std::string_view key, bool fallback) {
    return Prefs().GetInt(key, fallback) == 1;
}

/// The fallback when the stored number lies off its slider.
float ReadAmount(std::string_view key, float fallback, float most) {
    // Written so that a stored NaN, which fails both comparisons, also ends in the fallback.
    const float amount = Prefs().GetFloat(key, fallback);
    return amount >= 0.f && amount <= most ? amount : fallback;
}

/// The first choice when the stored number is none of them.
template <class E>
E ReadChoice(std::string_view key, E last) {
    // The second argument must be the enum's last value, as it sets the limit: with Swipe, which
    // is 2, a stored 1 gives FixedOffset, and 3 or -1 gives DynamicOffset.
    const int number = Prefs().GetInt(key);
    return number >= 0 && number <= static_cast<int>(last) ? static_cast<E>(number) : E();
}

}  // namespace

void GameOptions::Load() {
    SetMusicVolume(ReadAmount("mMusicVolume", 0.75f, 1.f));
    SetSoundVolume(ReadAmount("mSoundVolume", 0.75f, 1.f));
    mTutorialTipsOn = ReadFlag("mTutorialTipsOn", true);
    SetSoundOn(ReadFlag("mSoundOn", true));
    mWeaponButtonLayout = ReadChoice("mWeaponButtonLayout", WeaponButtonLayout::VLeft);
    mInvertForward = ReadFlag("mInvertForward", true);
    mShowDamageCaptions = ReadFlag("mShowDamageCaptions", false);
    mTiltAngle = Prefs().GetFloat("mTiltAngle_f", 90.f);
    mSwipeSensitivity = ReadAmount("mSwipeSensitivity", 1.f, 2.f);
    mControlType = ReadChoice("mControlType", ControlType::Swipe);
    // The ship is told last, when all the control values have been read.
    PlayerShip::ApplyControlSettings();
}

void GameOptions::Save() {
    Prefs().SetFloat("mMusicVolume", mMusicVolume);
    Prefs().SetFloat("mSoundVolume", mSoundVolume);
    Prefs().SetInt("mTutorialTipsOn", mTutorialTipsOn);
    Prefs().SetInt("mSoundOn", mSoundOn);
    // Choices are stored by number, so reordering an enum would change the meaning of preferences
    // already saved.
    Prefs().SetInt("mWeaponButtonLayout", static_cast<int>(mWeaponButtonLayout));
    Prefs().SetInt("mInvertForward", mInvertForward);
    Prefs().SetInt("mShowDamageCaptions", mShowDamageCaptions);
    Prefs().SetFloat("mTiltAngle_f", mTiltAngle);
    Prefs().SetFloat("mSwipeSensitivity", mSwipeSensitivity);
    Prefs().SetInt("mControlType", static_cast<int>(mControlType));
    PlayerShip::ApplyControlSettings();
}

void GameOptions::ResetOptions() {
    SetMusicVolume(0.75f);
    SetSoundVolume(0.65f);  // Not the 0.75 of a fresh installation.
    SetSoundOn(true);
    mWeaponButtonLayout = WeaponButtonLayout::HRight;
    mShowDamageCaptions = false;
}

// The tilt angle and the inverted forward direction keep their values.
void GameOptions::ResetControls() {
    mWeaponButtonLayout = WeaponButtonLayout::HRight;
    mSwipeSensitivity = 1.f;
    mControlType = ControlType::DynamicOffset;
    PlayerShip::ApplyControlSettings();
}

void GameOptions::SetMusicVolume(float volume) {
    mMusicVolume = volume;
    MusicController::SetInitialVolume(volume);
}

void GameOptions::SetSoundOn(bool on) {
    mSoundOn = on;
    on ? MusicController::ResumeCurrentClip() : MusicController::StopImmediately();
}

}  // namespace SharedCode
