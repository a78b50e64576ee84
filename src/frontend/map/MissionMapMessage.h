#pragma once

#include "engine/scene/Component.h"

/// The message panel of the mission map.
class MissionMapMessage : public engine::Component {
public:
    void Hide() { Owner().SetActive(false); }

    static inline engine::Handle<MissionMapMessage> mSelf;
};
