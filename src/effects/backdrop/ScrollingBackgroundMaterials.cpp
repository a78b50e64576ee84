/*
 * Names the three material lists to the type's description and does nothing more, since holding
 * the references is the component's whole work.
 */
#include "effects/backdrop/ScrollingBackgroundMaterials.h"

#include "engine/scene/Description.h"

ENGINE_COMPONENT(ScrollingBackgroundMaterials);

void ScrollingBackgroundMaterials::Describe(engine::Description<ScrollingBackgroundMaterials>& type) {
    type.Field("m_Diffuse", &ScrollingBackgroundMaterials::m_Diffuse);
    type.Field("m_Additive", &ScrollingBackgroundMaterials::m_Additive);
    type.Field("m_Transparent", &ScrollingBackgroundMaterials::m_Transparent);
}
