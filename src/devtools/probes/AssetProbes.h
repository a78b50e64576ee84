#pragma once

#include "engine/gui/GuiStyle.h"
#include "engine/render/Renderer.h"

/// Frees the pixels of a renderer's picture when it is created.
class UnloadAssetTest : public engine::Component {
public:
    static void Describe(engine::Description<UnloadAssetTest>& type);

private:
    void OnCreate() override;

    engine::Handle<engine::Renderer> m_target;
};

/// Gives its renderer the material "Test", or the default one when there is none.
class AssetTest : public engine::Component {
public:
    static void Describe(engine::Description<AssetTest>& type);

private:
    void OnStart() override;
};

/// Lists on the screen how much of each kind is loaded.
class AssetDebugger : public engine::Component {
    void OnCreate() override;
    void OnGui() override;

    engine::GuiStyle m_Style;
};
