#pragma once

#include <vector>

#include "engine/scene/Component.h"

class MeshLightningBoltSourceAttachment;
class SpriteBase;

/// A mine that links itself with lightning to the one laid before it, if that is still in play.
class LightningBridgeMine : public engine::Component {
public:
    /// In order of creation.
    static inline std::vector<engine::Handle<LightningBridgeMine>> mLightningMines;

    static void Describe(engine::Description<LightningBridgeMine>& type);

    /// Links to the first other mine on screen instead.
    void FindTarget();

private:
    void OnCreate() override;
    void OnDisable() override { m_AttachNextSpawns = 0; }
    void OnDestroy() override;

    void JoinChain();
    void LinkTo(const LightningBridgeMine& other);

    int m_MinesPerGroup = 2;     ///< 1 gives no links; anything more gives a chain of any length.
    int m_AttachNextSpawns = 0;  ///< Above 0 on the open end of a chain.
    engine::Handle<SpriteBase> m_SpriteBase;
    engine::Handle<MeshLightningBoltSourceAttachment> m_MeshLightningBoltSourceAttachment;
};
