#pragma once

#include "engine/render/Renderer.h"

/// A HUD meter made of copies of one block, which are only ever switched on and off.
class BlockMeter : public engine::Component {
public:
    static void Describe(engine::Description<BlockMeter>& type);

    /// The number of blocks that are on.
    int ShownBlocks() const;

    float m_LowestActiveBlockY = 0.f;  ///< Where the next row may start.

protected:
    using Blocks = std::vector<engine::Handle<engine::Renderer>>;

    static constexpr float kBlockPitch = 1.1f;  ///< In block sizes.
    static constexpr float kBackgroundDepth = 0.02f;

    /// Copies under the meter, switched off, in rows of `perRow`.
    Blocks MakeBlocks(const engine::Renderer& prefab, int count, int perRow, float depth);
    /// Switches on those from `first` up to `end`, and the others off.
    static void ShowBlocks(const Blocks& blocks, int first, int end);
    engine::Vec3 BlockSize() const { return m_BlockPrefab->WorldBounds().Size(); }
    float BottomBorderOf(const engine::Renderer& block) const;

    engine::Handle<engine::Renderer> m_BlockPrefab;
    Blocks m_Blocks;
};
