/*
 * Puts flares ahead of other targets in both searches, while NeedsNewTarget makes whoever is
 * aiming at the player let go during flares, so that the next search can pick one.
 */
#include "mission/enemies/Targeting.h"

#include "core/shared/Geometry.h"
#include "mission/SpriteBase.h"
#include "player/PlayerShip.h"
#include "player/special/FlaresEffect.h"

using namespace engine;

namespace Targeting {

SpriteBase* Player() {
    return PlayerShip::mSelf ? PlayerShip::mSelf->m_SpriteBase.Get() : nullptr;
}

SpriteBase* LivePlayer() {
    return PlayerShip::mSelf && PlayerShip::mSelf->m_IsAlive ? Player() : nullptr;
}

bool IsPlayerInRange(Vec3 from, float range) {
    // The limit is inclusive and depth is ignored. A range of 0 answers true even without a
    // player, so a caller that goes on to use Player() must still check it for null.
    return range == 0.f || (Player() && SharedCode::CalculateDistance2D(Player()->Position(), from) <= range);
}

bool NeedsNewTarget(const SpriteBase* target) {
    if (!target || !target->Owner().IsActive()) return true;
    return target == Player() && FlaresEffect::ActiveFlares() > 0;
}

SpriteBase* NearestFlare(Vec3 from) {
    return FlaresEffect::GetFlareTarget(from);
}

SpriteBase* FindPlayer(Vec3 from) {
    SpriteBase* flare = NearestFlare(from);
    return flare ? flare : Player();
}

SpriteBase* FindOnLayer(Vec3 from, std::string_view layerName, std::optional<float> within) {
    // A flare wins here whatever layer or distance was asked for; neither filter below is applied
    // to it.
    if (SpriteBase* flare = NearestFlare(from)) return flare;

    SpriteBase* last = nullptr;
    for (SpriteBase* sprite : SpriteBase::mAllSprites) {
        if (!sprite->m_HasEnteredScreen || !sprite->Owner().IsActive()) continue;
        if (!layerName.empty() && sprite->m_LayerName != layerName) continue;
        if (!within || SharedCode::CalculateDistance2D(sprite->Position(), from) <= *within) last = sprite;
    }
    return last;
}

}  // namespace Targeting
