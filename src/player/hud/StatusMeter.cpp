/*
 * Places and fills a status row on each frame that is not paused. UpdateBlocks finds the height
 * from the rows above, moves the caption and the row when it has changed, and redraws the blocks
 * when their count has changed.
 */
#include "player/hud/StatusMeter.h"

#include <utility>

#include "engine/render/TextMesh.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "player/PlayerShip.h"
#include "player/hud/PlayerHealthMeter3D.h"

using namespace engine;

using Status = PlayerHUD3D::Status;

namespace {

void MoveToY(Object& object, float y) {
    object.SetPosition({object.Position().x, y, object.Position().z});
}

}  // namespace

int StatusMeter::BlocksLeft(float startTime, float timeout, float totalTimeout, float secondsPerBlock) {
    if (startTime <= 0.f) return 0;
    // With a timeout and total of 12 seconds, 3 a block and 4 elapsed, 4 * 8 / 12 = 2.67 rounds up
    // to 3 blocks.
    return CeilToInt(timeout / secondsPerBlock * (totalTimeout - (LevelManager::SceneTime() - startTime)) /
                     totalTimeout);
}

void StatusMeter::OnCreate() {
    m_Blocks = MakeRow(*m_BlockPrefab, 0.f);
}

void StatusMeter::OnFrame() {
    if (!PauseButton::mGamePaused) UpdateBlocks();
}

float StatusMeter::BaseY(const PlayerShip& ship) const {
    // Must stay in the order of Status, since the last showing row above decides the height. A
    // timer that is fading out still holds its place.
    const std::pair<Status, bool> rows[] = {
        {Status::Armor, ship.CombinedMaxArmor() > 0},
        {Status::Shield, ship.m_ShieldStartTime > 0.f || ship.m_ShieldFadeOutStarted > 0.f},
        {Status::Gunner, ship.m_GunnerStartTime > 0.f || ship.m_GunnerFadeOutStarted > 0.f},
    };
    const PlayerHealthMeter3D& health = *PlayerHealthMeter3D::mSelf;
    float y = health.m_LowestActiveBlockY;
    for (const auto& [row, showing] : rows)
        if (row < m_Status && showing)
            y = PlayerHUD3D::StatusCaption(row)->Owner().Position().y - health.BlockVerticalSpacing();
    return y;
}

void StatusMeter::UpdateBlocks() {
    const PlayerShip* ship = PlayerShip::mSelf;
    if (!ship || !PlayerHUD3D::mSelf || !PlayerHealthMeter3D::mSelf) return;
    // The stored height changes here even as it is compared, so a row that stays put is not moved
    // again.
    if (const float base = BaseY(*ship); std::exchange(m_LastAssignedHealthBlockY, base) != base) {
        const float y = base - 0.5f * BlockSize().y;
        MoveToY(PlayerHUD3D::StatusCaption(m_Status)->Owner(), y);
        MoveToY(Owner(), y);
        m_LowestActiveBlockY = BottomBorderOf(*m_Blocks.front());
    }
    if (const int count = CountBlocks(*ship); std::exchange(m_LastBlocksValue, count) != count)
        ShowBlocks(m_Blocks, 0, count);
}
