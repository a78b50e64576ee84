#pragma once

#include <array>
#include <vector>

#include "core/camera/Rectangle3D.h"
#include "core/shared/EnumArray.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Sits on the game's camera, and tells everything else where the screen lies in the world and which cameras there are.
class CameraHelper : public engine::Component {
public:
    enum class Corner { TopLeft, BottomLeft, TopRight, BottomRight };
    using Corners = EnumArray<Corner, engine::Vec3, 4>;

    static void Describe(engine::Description<CameraHelper>& type);

    static void GetScreenBoundsForCamera(const engine::Camera& camera, engine::Vec2 clipping, Corners& corners,
                                         SharedCode::Rectangle3D& screenBounds);
    static bool IsInScreenBounds(engine::Vec3 position) { return mScreenBounds3D.Contains(position); }
    static bool NotInScreenBounds(engine::Vec3 position) { return mScreenBounds3D.NotContains(position); }

    /// Among the cameras of the last initialisation, switched off or not. Null when none has the tag.
    static engine::Camera* GetCameraForTag(std::string_view tagName);
    /// The camera through which a widget is seen: the one on an active object with that tag, or else the first enabled
    /// one. Needs no helper in the scene. It walks the scene, so keep the result.
    static engine::Camera* FindCameraOrFirst(std::string_view tagName);
    /// The camera tagged "MainCamera", also while the hub has it switched off. May be null.
    static engine::Camera* MainCamera();
    static void ToggleCameraForTag(std::string_view tagName, bool enable);
    static const std::vector<engine::Handle<engine::Camera>>& AllCameras() { return mAllCameras; }

    /// Measures the screen and lists the cameras again.
    void Initialize();

    static inline engine::Handle<CameraHelper> mSelf;
    /// The visible area less the margins. It outlives the scene, until the next helper measures again.
    static inline SharedCode::Rectangle3D mScreenBounds3D;
    static inline Corners mCorners3D{};

    engine::Vec2 m_Clipping;  ///< Margins in world units: x at the sides, y at top and bottom.

private:
    void OnCreate() override;
    void OnStart() override;

    static inline std::vector<engine::Handle<engine::Camera>> mAllCameras;
};
