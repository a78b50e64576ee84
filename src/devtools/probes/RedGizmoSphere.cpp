/*
 * Attaches an instance of a template ball to its object, so that it follows along; a missing
 * template leaves the object unmarked.
 */
#include "devtools/probes/RedGizmoSphere.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(RedGizmoSphere);

void RedGizmoSphere::OnStart() {
    if (!Settings::IsDevelopmentEditor()) return;
    if (const Object* ball = LoadTemplate("Development/GizmoSphere"))
        Instantiate(*ball, Owner().Position(), Quat()).SetParent(&Owner());
}
