/*
 * Redraws a pooled bolt between its two objects and shares one hum among all such bolts. Creation
 * makes the generator and the mesh that OnEnable and OnFrame rely on; each enabling starts from an
 * empty mesh, and each frame with both ends present draws a new random shape. Hide lets go of the
 * ends and marks the bolt as free.
 */
#include "effects/lightning/MeshLightningBoltSource.h"

#include "core/GameOptions.h"
#include "core/camera/CameraHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"

using namespace engine;
using SharedCode::GameOptions;

ENGINE_COMPONENT(MeshLightningBoltSource);

void MeshLightningBoltSource::Describe(Description<MeshLightningBoltSource>& type) {
    type.Needs<MeshRenderer>();
    type.Field("m_LightningDescriptor", &MeshLightningBoltSource::m_LightningDescriptor);
    type.Field("m_CameraTag", &MeshLightningBoltSource::m_CameraTag);
}

void MeshLightningBoltSource::OnCreate() {
    SetCameraForTag(m_CameraTag);
    m_mesh = Mesh::CreateDynamic();
    Owner().Get<MeshRenderer>()->SetMesh(m_mesh);
    m_Identity = mNextIdentity++;
    m_AudioSource = Owner().Get<AudioSource>();
    if (!m_AudioSource) return;
    m_AudioSource->SetLooping(true);
    // Read before UpdateHum writes a scaled volume, so that the scaling does not add up.
    m_InitialVolume = m_AudioSource->Volume();
}

void MeshLightningBoltSource::SetCameraForTag(std::string_view tag) {
    // The generator takes its camera when it is built, so a new tag means a new generator.
    m_bolt.emplace(m_LightningDescriptor, CameraHelper::FindCameraOrFirst(tag));
    m_CameraTag = tag;
}

void MeshLightningBoltSource::OnEnable() {
    m_bolt->Reset();
    m_mesh->Clear();
}

void MeshLightningBoltSource::OnFrame() {
    if (m_Source && m_Target) m_bolt->Update(m_Source->Position(), m_Target->Position(), *m_mesh);
    if (m_AudioSource) UpdateHum();
}

void MeshLightningBoltSource::UpdateHum() {
    const bool inSight =
        m_Source && m_Target &&
        (CameraHelper::IsInScreenBounds(m_Source->Position()) || CameraHelper::IsInScreenBounds(m_Target->Position()));
    if (!inSight || !LevelManager::IsPlaying() || PauseButton::mGamePaused || !GameOptions::SoundOn())
        return m_AudioSource->Stop();
    // Whichever bolt hums first keeps the rest from starting; once its source stops, the next bolt
    // in sight takes over.
    if (mHum && mHum->IsPlaying()) return;
    mHum = m_AudioSource;
    mHum->SetVolume(m_InitialVolume * GameOptions::SoundVolume());
    mHum->Play();
}

void MeshLightningBoltSource::Hide() {
    Owner().SetActive(false);
    m_InUse = false;
    m_Source = m_Target = nullptr;
}
