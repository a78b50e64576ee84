#pragma once

#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"

/// A tab for one skill category. The tiles do that job, so it hides whenever it is shown.
class SkillCategoryButton : public engine::Component {
public:
    static void Describe(engine::Description<SkillCategoryButton>& type);

    static inline EnumArray<SkillCategory, engine::Handle<SkillCategoryButton>, kSkillCategories.size()>
        mSkillCategoryButtons{};

private:
    void OnCreate() override { mSkillCategoryButtons[m_SkillCategory] = this; }
    void OnEnable() override { Owner().SetActive(false); }

    SkillCategory m_SkillCategory = SkillCategory::PrimaryWeapon;
};
