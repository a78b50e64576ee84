#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class CustomTrail;

/// The scene's pool of trails. A holder keeps the index of its trail, -1 for none. Without a manager nothing is drawn.
class CustomTrailManager : public engine::Component {
public:
    static inline engine::Handle<CustomTrailManager> mSelf;

    static void Describe(engine::Description<CustomTrailManager>& type);

    /// Takes a free trail first, when `index` is below 0.
    static void ShowTrail(int& index, engine::Vec3 position, float width, engine::Color color, engine::Color colorTo);
    static int GetNextAvailableIndex();
    /// The trail is free again when it has faded.
    static void ReleaseTrail(int& index);
    /// Clears every trail. Those that are held stay with their holders, and those that were fading are free at once.
    static void ResetAll();

private:
    void OnCreate() override;

    static CustomTrail* TrailAt(int index);

    engine::Handle<CustomTrail> m_CustomTrailPrefab;
    int m_MaxInstances = 10;
    std::string m_CameraTag;
    std::vector<engine::Handle<CustomTrail>> m_CustomTrails;
};
