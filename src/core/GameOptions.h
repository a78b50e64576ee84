#pragma once

namespace SharedCode {

/// The player's options, for the whole run. They are stored as plain preferences, and only by Save.
class GameOptions {
public:
    enum class ControlType { DynamicOffset, FixedOffset, Swipe };
    enum class WeaponButtonLayout { HRight, HLeft, VRight, VLeft };

    static void Load();
    static void Save();
    /// Sound, the button layout and damage captions.
    static void ResetOptions();
    static void ResetControls();

    static float MusicVolume() { return mMusicVolume; }
    /// The music follows at once.
    static void SetMusicVolume(float volume);
    static float SoundVolume() { return mSoundVolume; }
    static void SetSoundVolume(float volume) { mSoundVolume = volume; }
    static bool SoundOn() { return mSoundOn; }
    /// Stops or resumes the music at once.
    static void SetSoundOn(bool on);

    static float SwipeSensitivity() { return mSwipeSensitivity; }
    static void SetSwipeSensitivity(float sensitivity) { mSwipeSensitivity = sensitivity; }
    static ControlType ControlTypeValue() { return mControlType; }
    static void SetControlTypeValue(ControlType type) { mControlType = type; }
    static WeaponButtonLayout WeaponButtonLayoutValue() { return mWeaponButtonLayout; }
    static void SetWeaponButtonLayoutValue(WeaponButtonLayout layout) { mWeaponButtonLayout = layout; }
    static bool ShowDamageCaptions() { return mShowDamageCaptions; }
    static void SetShowDamageCaptions(bool show) { mShowDamageCaptions = show; }

    static inline bool mTutorialTipsOn = true;
    static inline bool mInvertForward = false;
    static inline float mTiltAngle = 0.f;

private:
    static inline float mMusicVolume = 0.75f;
    static inline float mSoundVolume = 0.5f;
    static inline bool mSoundOn = true;
    static inline WeaponButtonLayout mWeaponButtonLayout = WeaponButtonLayout::HRight;
    static inline bool mShowDamageCaptions = false;
    static inline float mSwipeSensitivity = 1.f;
    static inline ControlType mControlType = ControlType::DynamicOffset;
};

}  // namespace SharedCode
