/*
 * Builds a row of disabled picture blocks once, then on each unpaused frame with a ship enables as
 * many as the derived class counts.
 */
#include "player/hud/flat/FlatBlockMeter.h"

#include "engine/scene/Description.h"
#include "mission/PauseButton.h"
#include "player/PlayerShip.h"

using namespace engine;

void FlatBlockMeter::Describe(Description<FlatBlockMeter>& type) {
    type.Required("m_GUITexture_BlockPrefab", &FlatBlockMeter::m_GUITexture_BlockPrefab);
    type.Field("m_Offset", &FlatBlockMeter::m_Offset);
}

void FlatBlockMeter::MakeBlocks(int count) {
    for (int i = 0; i < count; ++i) {
        GuiElement& block = Instantiate(*m_GUITexture_BlockPrefab);
        // The step is 1.1 widths, so blocks 20 pixels wide start 22 pixels apart.
        block.m_PixelInset.x = m_Offset.x + static_cast<float>(i) * 1.1f * block.m_PixelInset.width;
        block.m_PixelInset.y = m_Offset.y;
        block.SetEnabled(false);
        m_Blocks.push_back(&block);
    }
}

void FlatBlockMeter::OnFrame() {
    if (PauseButton::mGamePaused || !PlayerShip::mSelf) return;
    const int count = CountBlocks(*PlayerShip::mSelf);
    // A count above the row's length simply lights the whole row.
    for (int i = 0; i < std::ssize(m_Blocks); ++i) m_Blocks[i]->SetEnabled(i < count);
}
