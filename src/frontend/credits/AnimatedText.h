#pragma once

#include "engine/scene/Component.h"

/// One caption of the end credits, which plays its object's clip at a quarter of its speed and holds the last pose.
class AnimatedText : public engine::Component {
public:
    static void Describe(engine::Description<AnimatedText>& type);

    void Launch(std::string_view caption);
    void Kill();

private:
    void OnCreate() override;
};
