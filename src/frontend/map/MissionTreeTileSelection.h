#pragma once

#include "engine/scene/Component.h"

/// The marker that the map's ship puts on the selected tile.
class MissionTreeTileSelection : public engine::Component {
public:
    static inline engine::Handle<MissionTreeTileSelection> mSelf;

private:
    void OnCreate() override { mSelf = this; }
};
