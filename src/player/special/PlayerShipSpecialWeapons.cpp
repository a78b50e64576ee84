/*
 * Connects the player's ship to its special weapons. CreateSpecialWeapons instantiates the weapons
 * that suit the ship; the effects then make themselves known through their static mSelf, while the
 * wide beam is kept in m_PlasmaBeam. Each Show method reads the current skill totals or leaves
 * that to the effect, and starts the weapon. Volleys and delayed ends go through Invoke, which
 * calls a method of the ship by its name.
 */
#include "engine/platform/Log.h"
#include "engine/resources/EnumNames.h"
#include "engine/scene/Scene.h"
#include "mission/LevelManager.h"
#include "player/PlayerShip.h"
#include "player/special/CorkscrewMissilesEffect.h"
#include "player/special/FlameNovaEffect.h"
#include "player/special/FlaresEffect.h"
#include "player/special/ForceBlastEffect.h"
#include "player/special/ForceMissilesEffect.h"
#include "player/special/LaserBeamNovaEffect.h"
#include "player/special/MeshLaserBeam.h"
#include "player/special/MeshLightningManager.h"
#include "player/special/PlasmaMissilesEffect.h"
#include "player/special/SpecialWeaponButton.h"
#include "player/special/TimeWarpRippleEffect.h"

using namespace engine;

namespace {

// Seconds.
constexpr float kLaunchSoundGap = 0.05f;
// The gap must stay longer than kBoltDuration: the lightning manager holds one bolt, and a new one
// would replace the last before it strikes.
constexpr float kBoltGap = 0.1f;
constexpr float kBoltDuration = 0.05f;
constexpr float kStreamRateOfFire = 0.1f;

void InvokeSeries(Component& receiver, std::string_view method, int count, float gap) {
    // The first call has no delay: 3 calls with a gap of 0.1 come at 0, 0.1 and 0.2 seconds. The
    // method is given by name, so renaming it means changing the string too.
    for (int i = 0; i < count; ++i) receiver.Invoke(method, static_cast<float>(i) * gap);
}

/// The shield is a part of the ship; the others are objects of their own.
bool HasObjectOfItsOwn(SpecialWeaponType type) {
    return type != SpecialWeaponType::AbsorbtionShield && SpecialWeaponButton::IsWeaponCompatableWithShip(type);
}

}  // namespace

void PlayerShip::ReadSpecialWeaponTemplates() {
    // Asks for the same templates as CreateSpecialWeapons, but makes no objects from them.
    for (SpecialWeaponType type : kSpecialWeaponTypes)
        if (HasObjectOfItsOwn(type)) SpecialWeaponButton::LoadSpecialWeaponPrefab(type);
}

void PlayerShip::CreateSpecialWeapons() {
    for (SpecialWeaponType type : kSpecialWeaponTypes) {
        if (!HasObjectOfItsOwn(type)) continue;
        const Object* prefab = SpecialWeaponButton::LoadSpecialWeaponPrefab(type);
        // A missing template costs just that weapon: it is logged, and the loop goes on to the
        // next.
        if (!prefab) {
            Log::Error("The special weapon {} has no template", EnumName(type));
        } else if (MeshLaserBeam* beam = Instantiate(*prefab).Get<MeshLaserBeam>()) {
            // This class has no mSelf, as enemies use such beams too, so the ship keeps its own
            // pointer and names itself as the parent to follow.
            m_PlasmaBeam = beam;
            beam->m_BeamParent = &Owner();
        }
    }
}

void PlayerShip::ShowForceBlast() {
    using Effect = ForceBlastEffect;
    // It is null when the weapon was not created for this ship, and the call then does nothing.
    // The same holds for the other effects below.
    if (!Effect::mSelf) return;
    Effect::mSelf->FireForceBlast(Effect::TotalRange(), Owner().Position(), Effect::TotalForce(),
                                  Effect::TotalDamage());
}

void PlayerShip::ShowNovaBlast() {
    using Effect = FlameNovaEffect;
    if (!Effect::mSelf) return;
    Effect::mSelf->FireNova(Owner().Position(), Effect::TotalRotationSpeed(), Effect::TotalDamage(),
                            Effect::TotalMissiles(), Effect::TotalHomingCount());
    InvokeSeries(*this, "PlayAudio_FlameNovaMissileLaunch", Effect::TotalMissiles(), kLaunchSoundGap);
}

void PlayerShip::ShowPlasmaSeekersBlast() {
    using Effect = PlasmaMissilesEffect;
    if (!Effect::mSelf) return;
    Effect::mSelf->FireMissiles(Owner().Position(), Effect::TotalDamage(), Effect::TotalMissilePairs());
    // The missiles leave together, but their sounds are strung out: 4 pairs give 8 sounds over
    // 0.35 seconds.
    InvokeSeries(*this, "PlayAudio_PlasmaSeekersMissileLaunch", 2 * Effect::TotalMissilePairs(), kLaunchSoundGap);
}

void PlayerShip::ShowLightningBolt() {
    // The number of bolts is settled here; position, target and damage are read anew for each bolt
    // as it is fired.
    InvokeSeries(*this, "CallFireLightningBolt", MeshLightningManager::TotalBolts(), kBoltGap);
}

void PlayerShip::CallFireLightningBolt() {
    using Effect = MeshLightningManager;
    // Play can end between two bolts of a volley, so each checks for itself. The range of 0 sets
    // no limit.
    if (Effect::mSelf && LevelManager::IsPlaying())
        Effect::mSelf->FireBolt(kBoltDuration, Owner().Position(), Effect::TotalDamage(), 0.f);
}

void PlayerShip::ShowCorkscrewMissiles() {
    using Effect = CorkscrewMissilesEffect;
    if (Effect::mSelf) Effect::mSelf->FireMissiles(kStreamRateOfFire, Effect::TotalMissilePairs());
}

void PlayerShip::ShowForceMissiles() {
    using Effect = ForceMissilesEffect;
    // No sounds are scheduled here, since the stream plays one with each missile it launches.
    if (Effect::mSelf) Effect::mSelf->FireMissiles(kStreamRateOfFire, Effect::TotalMissilePairs());
}

void PlayerShip::ShowFlaresBlast() {
    if (FlaresEffect::mSelf) FlaresEffect::mSelf->FireFlares(FlaresEffect::TotalMissiles(), FlaresEffect::Duration());
}

void PlayerShip::ShowLaserNovaBlast() {
    if (LaserBeamNovaEffect::mSelf) LaserBeamNovaEffect::mSelf->FireLasers();
}

void PlayerShip::ShowLaserBeam() {
    using Beam = MeshLaserBeam;
    // The beam points along the fixed right axis, whichever way the ship is turned.
    if (m_PlasmaBeam)
        m_PlasmaBeam->FireBeam(kRight, Beam::TotalBeamDuration(), Beam::TotalBeamWidth(), Beam::TotalDamage());
}

void PlayerShip::HidePlasmaBeam() {
    if (m_PlasmaBeam) m_PlasmaBeam->Hide();
}

void PlayerShip::ShowTimeWarp() {
    // The slowdown flag is set even where there is no ripple object, so the effect on time does
    // not depend on the visual one.
    TimeWarpRippleEffect::mTimeWarpSpeedOn = true;
    Invoke("EndTimeWarp", TimeWarpRippleEffect::TotalWarpDuration());
    if (TimeWarpRippleEffect::mSelf) TimeWarpRippleEffect::mSelf->Show(Owner().Position());
}

void PlayerShip::EndTimeWarp() {
    // Called by name from ShowTimeWarp once the warp duration has passed.
    TimeWarpRippleEffect::mTimeWarpSpeedOn = false;
}
