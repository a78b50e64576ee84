#pragma once

#include <optional>

#include "effects/lightning/LightningBolt3D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

/// A pooled bolt, which flickers between two objects. Its mesh is in world space, so its object stays at the origin.
class MeshLightningBoltSource : public engine::Component {
public:
    static void Describe(engine::Description<MeshLightningBoltSource>& type);

    /// Gives the bolt back to its pool.
    void Hide();
    void SetCameraForTag(std::string_view tag);
    /// From 1 up, and never used twice.
    int Identity() const { return m_Identity; }

    engine::Handle<engine::Object> m_Source;
    engine::Handle<engine::Object> m_Target;
    bool m_InUse = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void UpdateHum();

    static inline int mNextIdentity = 1;
    /// The sound of the one bolt that hums for all: a mine field would otherwise drown everything else.
    static inline engine::Handle<engine::AudioSource> mHum;

    MeshLightningBolt::LightningDescriptor m_LightningDescriptor;
    std::optional<MeshLightningBolt::LightningBolt3D> m_bolt;
    engine::Ref<engine::Mesh> m_mesh;
    engine::Handle<engine::AudioSource> m_AudioSource;
    float m_InitialVolume = 1.f;
    std::string m_CameraTag;
    int m_Identity = 0;
};
