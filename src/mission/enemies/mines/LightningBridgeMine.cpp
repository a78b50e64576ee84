/*
 * Joins mines with lightning as they spawn. The static list holds the mines that exist, and a
 * positive m_AttachNextSpawns marks the one that the next mine links to. Spawning runs JoinChain,
 * which passes that mark on, while FindTarget picks a link by screen presence and leaves the mark
 * alone.
 */
#include "mission/enemies/mines/LightningBridgeMine.h"

#include <utility>

#include "effects/lightning/MeshLightningBoltSourceAttachment.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"

using namespace engine;

ENGINE_COMPONENT(LightningBridgeMine);

void LightningBridgeMine::Describe(Description<LightningBridgeMine>& type) {
    type.Needs<SpriteBase>();
    type.Needs<MeshLightningBoltSourceAttachment>();
    type.Field("m_MinesPerGroup", &LightningBridgeMine::m_MinesPerGroup);
    type.Method("FindTarget", &LightningBridgeMine::FindTarget);
}

void LightningBridgeMine::OnCreate() {
    mLightningMines.push_back(this);
    m_SpriteBase = Owner().Get<SpriteBase>();
    m_MeshLightningBoltSourceAttachment = Owner().Get<MeshLightningBoltSourceAttachment>();
    m_SpriteBase->OnSpriteSpawn.Add(this, &LightningBridgeMine::JoinChain);
}

void LightningBridgeMine::OnDestroy() {
    // Clears out empty handles along with this mine.
    std::erase_if(mLightningMines, [this](const LightningBridgeMine* mine) { return !mine || mine == this; });
}

// With m_MinesPerGroup at 2, the first mine finds no open end and keeps 2 - 1 = 1. The second
// links to it and takes over the 1, leaving 0 behind, and the third links to the second in the
// same way. Since the mark is moved and not copied, there is one open end at most. A mine disabled
// while open drops the mark, and the next one starts a new chain.
void LightningBridgeMine::JoinChain() {
    for (LightningBridgeMine* other : mLightningMines) {
        if (other == this || other->m_AttachNextSpawns <= 0) continue;
        LinkTo(*other);
        m_AttachNextSpawns = std::exchange(other->m_AttachNextSpawns, 0);
        return;
    }
    m_AttachNextSpawns = m_MinesPerGroup - 1;
}

// If no other mine is on screen, the present link stays as it was.
void LightningBridgeMine::FindTarget() {
    for (const LightningBridgeMine* other : mLightningMines)
        if (other != this && other->m_SpriteBase->m_CurrentlyInScreen) return LinkTo(*other);
}

void LightningBridgeMine::LinkTo(const LightningBridgeMine& other) {
    m_MeshLightningBoltSourceAttachment->ChangeAttachedTarget(&other.Owner());
}
