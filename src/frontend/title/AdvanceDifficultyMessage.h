/*
 * Declares the message shown on completing the game, which is opened with Show and left through
 * its buttons or through ExitScene.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Clickable3DObject;
class MeshFadeRecursive;
class TypingText;

/// After the end credits: offers to go on with the save game on the next difficulty.
class AdvanceDifficultyMessage : public engine::Component {
public:
    static inline engine::Handle<AdvanceDifficultyMessage> mSelf;

    static void Describe(engine::Description<AdvanceDifficultyMessage>& type);
    static std::string GetCaption();

    void Show();
    void Hide() { Owner().SetActive(false); }
    void ExitScene();

private:
    void OnCreate() override;
    void OnStart() override;

    void Advance();

    engine::Handle<TypingText> m_Caption;
    engine::Handle<Clickable3DObject> m_Burron_Back;
    engine::Handle<Clickable3DObject> m_Burron_Advance;

    // Gathered from all children at creation, so ExitScene can disable every button at once.
    std::vector<engine::Handle<Clickable3DObject>> m_Clickable3DObjects;
    engine::Handle<MeshFadeRecursive> m_MeshFadeRecursive;
};
