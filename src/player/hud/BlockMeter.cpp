/*
 * Builds a grid of blocks once and then shows a value by enabling a range of them. Derived meters
 * keep what MakeBlocks returns and pass it to ShowBlocks. Spacing comes from the prefab's world
 * bounds, so it follows the prefab's size.
 */
#include "player/hud/BlockMeter.h"

#include <algorithm>

#include "engine/scene/Description.h"

using namespace engine;

void BlockMeter::Describe(Description<BlockMeter>& type) {
    type.Required("m_BlockPrefab", &BlockMeter::m_BlockPrefab);
}

BlockMeter::Blocks BlockMeter::MakeBlocks(const Renderer& prefab, int count, int perRow, float depth) {
    if (Renderer* marker = Owner().Get<Renderer>()) marker->SetEnabled(false);
    const Vec3 pitch = BlockSize() * kBlockPitch;
    Blocks blocks;
    for (int i = 0; i < count; ++i) {
        // Rows grow downwards. With five to a row, block 7 goes to column 2 of the second row;
        // `perRow` must not be 0.
        const Vec3 place = Vec3(i % perRow, -(i / perRow), 0) * pitch + kForward * depth;
        Renderer& block = Instantiate(prefab, Owner().Position() + place, prefab.Owner().Rotation());
        block.Owner().SetParent(&Owner());
        block.Owner().SetLayerWithChildren(Owner().Layer());
        block.SetEnabled(false);
        blocks.push_back(&block);
    }
    return blocks;
}

void BlockMeter::ShowBlocks(const Blocks& blocks, int first, int end) {
    for (int i = 0; i < std::ssize(blocks); ++i) blocks[i]->SetEnabled(i >= first && i < end);
}

int BlockMeter::ShownBlocks() const {
    return static_cast<int>(std::ranges::count_if(m_Blocks, [](const Renderer* block) { return block->IsEnabled(); }));
}

// One pitch below the block's top edge, which leaves a gap of a tenth of a block.
float BlockMeter::BottomBorderOf(const Renderer& block) const {
    return block.WorldBounds().Max().y - kBlockPitch * BlockSize().y;
}
