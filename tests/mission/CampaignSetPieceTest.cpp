/*
 * Plays the campaign's boss missions and its slow sequences from start to end with an invulnerable
 * ship that does not shoot. The boss tests gather the names of announced attacks while time runs,
 * then destroy escorts and bosses and check that nothing hostile stays behind. The sequence tests
 * keep a grid of the places a ship could be in, spreading it at the ship's speed and cutting out
 * whatever is covered by obstacles. A mission passes as long as that grid never runs empty.
 */
#include <bitset>
#include <set>

#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/bosses/AnnouncedAttack.h"
#include "mission/enemies/bosses/BossManager.h"
#include "mission/enemies/bosses/EnemyBossShip.h"
#include "support/MissionTest.h"

using namespace engine;

namespace {

/// A mission of the campaign, with a ship that neither fires nor can be hurt.
class SetPiece : public MissionTest, public testing::WithParamInterface<int> {
protected:
    // The test parameter is the number of the mission.
    void Start(Difficulty difficulty) {
        StartMission(GetParam(), difficulty);
        Player().m_BypassDamage = true;
    }
};

class SlowBoss : public SetPiece {
protected:
    static BossManager& Bosses() { return *Spawner().m_BossManager; }

    // The condition never holds, so this runs for the full time and looks at the attacks on each
    // check. The names pile up across calls.
    void Watch(float seconds) {
        RunUntil(
            [this] {
                for (const AnnouncedAttack* attack : FindAll<AnnouncedAttack>())
                    if (attack->IsAnnounced()) m_Announced.insert(attack->Name());
                return false;
            },
            seconds);
    }

    std::set<std::string> m_Announced;
};

TEST_P(SlowBoss, OutlastsAWaitingPlayerAnnouncesEveryAttackAndTakesItsShotsWithIt) {
    Start(Difficulty::Easy);
    Watch(120.f);
    // Waiting must not wear the bosses down: they may lose less than 5% in two minutes.
    EXPECT_GT(Bosses().TotalCurrentBossHealthPercentage(), 0.95f);

    for (const EnemyBossShip* boss : Bosses().m_EnemyBossShips)
        for (const EnemyShip* escort : boss->m_EnemyShipChildren) escort->m_SpriteBase->Detonate();
    Watch(40.f);
    EXPECT_GE(m_Announced.size(), 3u);
    for (const AnnouncedAttack* attack : FindAll<AnnouncedAttack>()) EXPECT_TRUE(m_Announced.contains(attack->Name()));

    // Shots have to be in flight when the bosses go, or the zero below would prove nothing.
    ASSERT_TRUE(RunUntil([] { return InPlay("EnemyWeapon") > 0; }, 30.f));
    for (const EnemyBossShip* boss : Bosses().m_EnemyBossShips) boss->m_SpriteBase->Detonate();
    RunSeconds(1.f);
    EXPECT_EQ(InPlay("EnemyWeapon") + InPlay("EnemyWeaponShootable") + InPlay("Enemy"), 0);
    EXPECT_TRUE(RunUntil([] { return Level().m_AllBossesKilled; }));
}

// The end is exclusive: missions 10, 20 and so on to 80.
INSTANTIATE_TEST_SUITE_P(, SlowBoss, testing::Range(10, 81, 10), testing::PrintToStringParamName());

/// The places that a ship could have reached untouched, moving a cell at a step.
class ReachablePlaces {
public:
    static constexpr float kCell = 0.25f;

    // At the start the ship may be anywhere on the grid.
    ReachablePlaces() {
        for (auto& row : m_Rows) row.set();
    }

    void Step() {
        // Spreading from a copy keeps the growth to one cell per step; in place, a row would pass
        // on what it had just received.
        const auto before = m_Rows;
        for (int y = 0; y < kRows; ++y)
            m_Rows[y] |=
                before[y] << 1 | before[y] >> 1 | before[std::max(y - 1, 0)] | before[std::min(y + 1, kRows - 1)];
    }

    void Block(Vec2 centre, float radius) {
        for (int y = 0; y < kRows; ++y) {
            // Rows are centred on zero: row 0 lies at -5.625 and row 45 at 5.625.
            const float height = (y - (kRows - 1) / 2.f) * kCell;
            if (std::abs(height - centre.y) > radius) continue;
            for (int x = 0; x < kColumns; ++x)
                if (Distance(Vec2((x - kColumns / 2) * kCell, height), centre) < radius) m_Rows[y].reset(x);
        }
    }

    bool Any() const { return std::ranges::any_of(m_Rows, &std::bitset<kColumns>::any); }

private:
    // 80 cells of 0.25 make 20 units across, and 46 make 11.5 in height.
    static constexpr int kColumns = 80;
    static constexpr int kRows = 46;
    std::array<std::bitset<kColumns>, kRows> m_Rows;
};

using SlowSequence = SetPiece;

TEST_P(SlowSequence, LeavesAWayThroughWithoutShootingAndEnds) {
    constexpr float kShipSpeed = 7.5f;
    constexpr float kShipAndMargin = 0.6f;
    Start(Difficulty::Insane);
    ReachablePlaces places;
    while (LevelManager::IsPlaying()) {
        // 0.25 / 7.5 is a thirtieth of a second, the time in which the ship crosses one cell.
        RunSeconds(ReachablePlaces::kCell / kShipSpeed);
        // Spread first and block afterwards, so that a cell entered in this step is lost if a body
        // now covers it.
        places.Step();
        for (const SpriteBase* body : SpriteBase::mAllSprites)
            if (!body->m_Available && (body->m_Class == CollisionClass::SequenceObject || body->m_IsEnemyLayer))
                places.Block(Vec2(body->Position()),
                             body->m_SphereColliderRadus * body->Owner().LocalScale().x + kShipAndMargin);
        ASSERT_TRUE(places.Any()) << "no way through at " << LevelManager::SceneTime();
        ASSERT_LT(LevelManager::SceneTime(), 180.f);
    }
    EXPECT_EQ(LevelManager::mPlayerInfo->m_TotalMissionsCompleted, 1);
}

// Missions 5, 15 and so on to 75.
INSTANTIATE_TEST_SUITE_P(, SlowSequence, testing::Range(5, 76, 10), testing::PrintToStringParamName());

}  // namespace
