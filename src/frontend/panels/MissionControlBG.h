#pragma once

#include "frontend/panels/MissionPanel.h"

class Clickable3DObject;

/// The panel before a mission, on which the ship is chosen and configured. Play begins when it has faded out. Its
/// buttons show, and play begins, only once what play shows has been made ahead, which a slow machine may take longer
/// for than the fades.
class MissionControlBG : public MissionPanel {
public:
    static inline engine::Handle<MissionControlBG> mSelf;

    static void Describe(engine::Description<MissionControlBG>& type);

    void Show();
    void Hide() { Owner().SetActive(false); }
    void ToggleButtons(bool show);

    engine::Handle<Clickable3DObject> m_PlayButton;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnFadedIn() override;
    void OnFadedOut() override;
    bool MayFinishFade() const override;

    void m_PlayButton_OnMouseUp();
    void m_ConfigButton_OnMouseUp();

    engine::Handle<Clickable3DObject> m_ConfigButton;
};
