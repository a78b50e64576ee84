#pragma once

#include "engine/scene/Component.h"

/// What lies behind the title's menus. It makes way for the map, and its ship flies aside for the list of saves.
class TitleScenery : public engine::Component {
public:
    static void Describe(engine::Description<TitleScenery>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Handle<engine::Object> m_Sky;
    engine::Handle<engine::Object> m_Ship;
    engine::Vec3 m_AsidePosition;  ///< Local, like the ship's own.

    engine::Vec3 m_SplashPosition;
};
