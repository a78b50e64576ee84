#pragma once

#include "engine/render/TextMesh.h"
#include "player/ShipType.h"

class AtlasSprite;

/// A ship's picture and how far it is upgraded. A tap opens its skill tree.
class SkillTreeShipButton : public engine::Component {
public:
    static void Describe(engine::Description<SkillTreeShipButton>& type);

    /// Its sprite in the add-ins atlas.
    static std::string GetMeshNameForShipType(ShipType shipType);

    void SetShipType(ShipType shipType);
    float IconWidth() const;

private:
    void OnCreate() override;

    engine::Handle<AtlasSprite> m_AtlasSprite;
    engine::Handle<engine::TextMesh> m_HeadingText;
    engine::Handle<engine::TextMesh> m_NameText;

    ShipType m_ShipType = ShipType::Assault;
};
