#pragma once

#include "engine/gui/GuiElement.h"

class PlayerShip;

/// A meter drawn as a row of flat pictures on the screen. It works on its own, without the HUD.
class FlatBlockMeter : public engine::Component {
public:
    static void Describe(engine::Description<FlatBlockMeter>& type);

protected:
    void MakeBlocks(int count);

private:
    virtual int CountBlocks(const PlayerShip& ship) const = 0;

    void OnFrame() override;

    engine::Handle<engine::GuiElement> m_GUITexture_BlockPrefab;
    engine::Vec2 m_Offset;  ///< Pixels.

    std::vector<engine::Handle<engine::GuiElement>> m_Blocks;
};
