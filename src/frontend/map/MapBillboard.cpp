/*
 * Takes over the map camera's rotation late in the frame, while a MapView exists.
 */
#include "frontend/map/MapBillboard.h"

#include "engine/scene/Description.h"
#include "frontend/map/MapView.h"

using namespace engine;

ENGINE_COMPONENT(MapBillboard);

void MapBillboard::OnLateFrame() {
    if (MapView::mSelf) Owner().SetRotation(MapView::mSelf->CameraRotation());
}
