#pragma once

#include "engine/scene/Component.h"

/// A one-shot animation whose object is active just while it plays. The frames are those of the sheet of the particle
/// system on the object; systems on its children add a flash or sparks.
class SpriteSheetPlayer : public engine::Component {
public:
    static void Describe(engine::Description<SpriteSheetPlayer>& type);

    bool IsPlaying() const { return Owner().IsActive(); }
    void Play(engine::Vec3 position);
    void Stop() { Owner().SetActive(false); }

private:
    void OnFrame() override;
};
