/*
 * Checks the buttons that fire the special weapons: the place a bought weapon gets, where each
 * layout puts the buttons, which taps are dropped and how the charge refills. Each test starts an
 * empty mission with StartWith, then sets skill units through Buy, which also refreshes the
 * buttons, or writes them through Units alone. Tests about dropped taps go through TapButton, and
 * those that only need the shot call FireWeapon directly.
 */
#include "player/guns/ForceField.h"
#include "player/special/SpecialWeaponTest.h"

using namespace engine;
using SharedCode::GameOptions;
using SpecialButtons = SpecialWeaponTest;

TEST_F(SpecialButtons, ABoughtWeaponTakesTheSmallestFreePlace) {
    StartWith(Weapon::LightningBolt);
    Buy(Weapon::ForceBlast);
    Buy(Weapon::TimeWarp);
    // Zero units take the weapon away again and free place 2, between LightningBolt at 1 and
    // TimeWarp at 3, so PlasmaMissiles gets 2 instead of 4.
    Buy(Weapon::ForceBlast, 0);
    Buy(Weapon::PlasmaMissiles);
    Buy(Weapon::Flares);

    EXPECT_EQ(Button(Weapon::LightningBolt).m_orderIndex, 1);
    EXPECT_EQ(Button(Weapon::PlasmaMissiles).m_orderIndex, 2);
    EXPECT_EQ(Button(Weapon::TimeWarp).m_orderIndex, 3);
    EXPECT_FALSE(Button(Weapon::ForceBlast).Owner().IsActive());
    EXPECT_FALSE(Button(Weapon::Flares).Owner().IsActive()) << "it belongs to the other ship";
}

TEST_F(SpecialButtons, EachLayoutPlacesThemAndKeepsSteeringOffThem) {
    StartWith(ShipType::Assault);
    for (Weapon weapon : kSpecialWeaponTypes) Buy(weapon);
    using enum GameOptions::WeaponButtonLayout;
    // From the first button, in its sizes.
    const struct {
        GameOptions::WeaponButtonLayout layout;
        // Buttons in a row are 1.2 widths apart, so the fifth is 4 × 1.2 = 4.8 from the first. In
        // a vertical layout the fifth is straight above the first, and the seventh is back at its
        // level.
        Vec2 fifth, seventh;
    } layouts[] = {{HRight, {-4.8f, 0.f}, {-7.2f, 0.f}},
                   {HLeft, {4.8f, 0.f}, {7.2f, 0.f}},
                   {VRight, {0.f, 4.2f}, {-2.4f, 0.f}},
                   {VLeft, {0.f, 4.2f}, {2.4f, 0.f}}};
    const auto place = [](Weapon weapon) {
        return Vec2(Button(weapon).Owner().Position()) / SpecialWeaponButton::mPlaceHolderBounds.Size().x;
    };

    for (const auto& [layout, fifth, seventh] : layouts) {
        SCOPED_TRACE(EnumName(layout));
        GameOptions::SetWeaponButtonLayoutValue(layout);
        SpecialWeaponButton::AssignPositions();
        const Vec2 first = place(Weapon::ForceBlast);
        EXPECT_EQ(first.x < 0.f, layout == HLeft || layout == VLeft);
        EXPECT_LT(Distance(place(Weapon::LaserBeam), first + fifth), 0.001f);
        EXPECT_LT(Distance(place(Weapon::PlasmaMissiles), first + seventh), 0.001f);
        for (Weapon weapon : {Weapon::ForceBlast, Weapon::LaserBeam, Weapon::PlasmaMissiles})
            EXPECT_TRUE(PlayerShip::IsMouseInWeaponButton(*ScreenPoint(Button(weapon).Owner())));
        // In the corner between a column and its row.
        const Vec2 corner(ScreenPoint(Button(Weapon::PlasmaMissiles).Owner())->x, 250.f);
        // In the vertical layouts this point is clear of every button, so a single box around them
        // all would fail here.
        EXPECT_FALSE(PlayerShip::IsMouseInWeaponButton(corner));
    }
}

TEST_F(SpecialButtons, ATapIsDroppedTooSoonAfterAnotherAndDuringThePause) {
    StartWith(Weapon::ForceBlast);
    Buy(Weapon::FlameNova);
    TapButton(Weapon::ForceBlast);
    TapButton(Weapon::FlameNova);
    EXPECT_FALSE(IsCharged(Weapon::ForceBlast));
    EXPECT_TRUE(IsCharged(Weapon::FlameNova));

    RunSeconds(0.25f);
    // Read before the pause and compared after it, because the charge must not grow meanwhile.
    const int charge = Button(Weapon::ForceBlast).m_Charge;
    PauseButton::mGamePaused = true;
    TapButton(Weapon::FlameNova);
    RunPaused(1.f);
    EXPECT_TRUE(IsCharged(Weapon::FlameNova));
    EXPECT_EQ(Button(Weapon::ForceBlast).m_Charge, charge);

    TapButton(Weapon::ForceBlast);
    EXPECT_EQ(Speaker().Count("Audio/Sounds/ForceBlast"), 1) << "it is still charging";
    // Follows the last tap as closely as the dropped one above did, yet fires: a tap on a weapon
    // that is still charging does not start the wait.
    TapButton(Weapon::FlameNova);
    EXPECT_FALSE(IsCharged(Weapon::FlameNova));
}

TEST_F(SpecialButtons, TheAbsorptionShieldNeverReplacesInvincibility) {
    StartWith(Weapon::AbsorbtionShield);
    PlayerShip::mSelf->EnableShield(LevelManager::SceneTime(), ShieldType::Invincibility);
    TapButton(Weapon::AbsorbtionShield);
    // The tap must cost nothing when the shield is refused.
    EXPECT_TRUE(IsCharged(Weapon::AbsorbtionShield));
    EXPECT_EQ(PlayerShip::mSelf->m_ShieldComponent->m_ShieldType, ShieldType::Invincibility);
}

TEST_F(SpecialButtons, TheSuperChargerChargesHalfAsFastAgain) {
    StartWith(Weapon::ForceBlast);
    PlayerShip::mSelf->EnableSuperCharger(LevelManager::SceneTime());
    Button(Weapon::ForceBlast).FireWeapon();
    RunSeconds(2.f);
    // One unit recharges in 5 s, or 20 a second; half as fast again is 30, which makes 60 after 2
    // s.
    EXPECT_NEAR(Button(Weapon::ForceBlast).m_Charge, 60, 1);
}

TEST_F(SpecialButtons, UnitsBeyondEveryCapChargeAtOnceAndFireNoMoreThanTheFan) {
    StartWith(Weapon::PlasmaMissiles);
    Units(SkillType::PlasmaMissiles_Weapon) = 99;
    for (int units : {20, 35}) {
        Units(SkillType::PlasmaMissiles_Charge_Regeneration_Rate) = units;
        // Needed in each pass, since the count below covers all missiles in play and must not add
        // up two salvos.
        SpecialWeaponButton::ResetAll(false);
        Button(Weapon::PlasmaMissiles).FireWeapon();
        EXPECT_TRUE(IsCharged(Weapon::PlasmaMissiles));
        EXPECT_EQ(InPlay("PlayerWeapon"), 14);
    }
}
