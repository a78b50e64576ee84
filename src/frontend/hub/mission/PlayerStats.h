/*
 * Declares a plate whose level text is filled on request and which can be reached through a static
 * handle.
 */
#pragma once

#include "engine/render/TextMesh.h"

/// A small plate with the player's level.
class PlayerStats : public engine::Component {
public:
    static void Describe(engine::Description<PlayerStats>& type);

    void Initialize();

    static inline engine::Handle<PlayerStats> mSelf;

private:
    // Until start has run, mSelf is empty.
    void OnStart() override { mSelf = this; }

    engine::Handle<engine::TextMesh> m_Level;
    engine::Handle<engine::TextMesh> m_Experience;
    engine::Handle<engine::TextMesh> m_ExpPoints;
};
