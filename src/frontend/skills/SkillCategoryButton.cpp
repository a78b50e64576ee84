/*
 * Registers the category tab with the scene system, together with the HoldableButton it needs and
 * its category field.
 */
#include "frontend/skills/SkillCategoryButton.h"

#include "engine/scene/Description.h"
#include "ui/buttons/HoldableButton.h"

ENGINE_COMPONENT(SkillCategoryButton);

void SkillCategoryButton::Describe(engine::Description<SkillCategoryButton>& type) {
    type.Needs<HoldableButton>();
    // OnCreate uses this value as the tab's slot in mSkillCategoryButtons.
    type.Field("m_SkillCategory", &SkillCategoryButton::m_SkillCategory);
}
