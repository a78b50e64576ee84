/*
 * Shows one caption on demand: Launch activates the object and plays its clip from the start, and
 * Kill stops and deactivates it.
 */
#include "frontend/credits/AnimatedText.h"

#include "engine/animation/Animation.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AnimatedText);

void AnimatedText::Describe(Description<AnimatedText>& type) {
    type.Needs<Animation>();
    type.Needs<TextMesh>();
}

void AnimatedText::OnCreate() {
    Animation& animation = *Owner().Get<Animation>();
    animation.SetWrapMode(WrapMode::ClampForever);
    animation.SetAllSpeeds(0.25f);
}

void AnimatedText::Launch(std::string_view caption) {
    Owner().SetActive(true);
    Owner().Get<TextMesh>()->SetText(caption);
    // The clip holds its last pose under ClampForever, so a caption that is used again must go
    // back to the start.
    Owner().Get<Animation>()->Rewind();
    Owner().Get<Animation>()->Play();
}

void AnimatedText::Kill() {
    Owner().Get<Animation>()->Stop();
    Owner().SetActive(false);
}
