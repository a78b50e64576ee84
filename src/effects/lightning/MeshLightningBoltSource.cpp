#include "effects/lightning/MeshLightningBoltSource.h"

#include "core/camera/CameraHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"

using namespace engine;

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
    if (AudioSource* sound = Owner().Get<AudioSource>()) sound->SetLooping(true);
}

void MeshLightningBoltSource::SetCameraForTag(std::string_view tag) {
    m_bolt.emplace(m_LightningDescriptor, CameraHelper::FindCameraOrFirst(tag));
    m_CameraTag = tag;
}

void MeshLightningBoltSource::OnEnable() {
    m_bolt->Reset();
    m_mesh->Clear();
}

void MeshLightningBoltSource::OnFrame() {
    if (m_Source && m_Target) m_bolt->Update(m_Source->Position(), m_Target->Position(), *m_mesh);
}

void MeshLightningBoltSource::Hide() {
    Owner().SetActive(false);
    m_InUse = false;
    m_Source = m_Target = nullptr;
}
