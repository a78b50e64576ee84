/*
 * Builds small worlds from text and checks which contacts and cast hits the physics reports. Each
 * object carries a Toucher, which writes every Enter it receives into one shared list. Tick runs a
 * frame that delivers the contacts and hands that list over, so an expectation covers one frame
 * only. The cast tests run no frame at all and query the colliders directly.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Outlives each test's world, so it has to be emptied by Tick or the next expectation would see
// old entries.
std::vector<std::string> contacts;

struct Toucher : Component {
    static void Describe(Description<Toucher>& type) { type.Field("m_OneHit", &Toucher::m_OneHit); }

    void OnTriggerEnter(Collider& other) override {
        contacts.push_back(Owner().Name() + " meets " + other.Owner().Name());
        if (m_OneHit) Owner().SetActive(false);
    }
    void OnTriggerStay(Collider&) override { ++m_Stays; }

    bool m_OneHit = false;
    int m_Stays = 0;
};

ENGINE_COMPONENT(Toucher);

class PhysicsTest : public testing::Test {
protected:
    Object& Make(const std::string& keys, const std::string& collider = "SphereCollider: {}") {
        return m_World.Build(DataNode::Parse("{" + keys + ", components: {" + collider + ", Toucher: {}}}", "made"));
    }
    std::vector<std::string> Tick() {
        m_World.RunFrame(1, {.deliverContacts = Physics::DeliverContacts});
        return std::exchange(contacts, {});
    }

    World m_World;
};

TEST_F(PhysicsTest, EnterComesOnceForAnOverlapAndAgainAfterDeactivation) {
    Object& ship = Make("name: Ship, layer: Player");
    Object& rock = Make("name: Rock, layer: Environment, position: [1.2, 0, 0]");
    Make("name: OwnShot, layer: PlayerWeapon, position: [-0.5, 0, 0]");
    EXPECT_THAT(Tick(), IsEmpty());
    // Two radii of 0.5 do not bridge the gap of 1.2. The largest scale counts for a sphere, so the
    // rock grows to 0.75, and 1.25 is enough.
    rock.SetLocalScale(Vec3(1.f, 1.5f, 1.f));
    EXPECT_THAT(Tick(), ElementsAre("Ship meets Rock", "Rock meets Ship"));
    EXPECT_THAT(Tick(), IsEmpty());
    // Stay comes in the frame of the Enter as well as in the one after it. OwnShot overlaps the
    // ship all along but adds nothing, as their layers do not meet.
    EXPECT_EQ(ship.Get<Toucher>()->m_Stays, 2);
    // No frame runs between the two calls, yet the overlap counts as new afterwards. The ship's
    // disabled Toucher is still told of it.
    rock.SetActive(false);
    rock.SetActive(true);
    ship.Get<Toucher>()->SetEnabled(false);
    EXPECT_THAT(Tick(), ElementsAre("Ship meets Rock", "Rock meets Ship"));
}

TEST_F(PhysicsTest, AContactThatHasBegunEndsButLaterOnesOfADeactivatedColliderAreSkipped) {
    // The shot overlaps both enemies. It switches itself off while meeting First, who still gets
    // its half of that contact, but the pair with Second is dropped.
    Make("name: Shot, layer: PlayerWeapon").Get<Toucher>()->m_OneHit = true;
    Make("name: First, layer: Enemy, position: [0.9, 0, 0]");
    Make("name: Second, layer: Enemy, position: [-0.9, 0, 0]");
    EXPECT_THAT(Tick(), ElementsAre("Shot meets First", "First meets Shot"));
}

TEST_F(PhysicsTest, AContactReachesOnlyTheCollidersOwnObjectsAndNotTheirParents) {
    m_World.Build(DataNode::Parse(R"(
name: Homing
layer: PlayerWeapon
components: {Toucher: }
children:
  Sensor: {components: {SphereCollider: {m_Radius: 2}, Toucher: }})",
                                  "made"));
    Make("name: Target, layer: Enemy, position: [1.5, 0, 0]");
    EXPECT_THAT(Tick(), ElementsAre("Sensor meets Target", "Target meets Sensor"));
}

TEST_F(PhysicsTest, TurnedShapesAreTestedThemselvesAndNotByTheirBounds) {
    for (const char* shape :
         {"BoxCollider: {m_Size: [4, 0.4, 1]}", "CapsuleCollider: {m_Radius: 0.2, m_Height: 4, m_Axis: X}"}) {
        Object& bar = Make("layer: Enemy, position: [3, 0, 0], rotation: [0, 0, 45]", shape);
        EXPECT_TRUE(Physics::CheckSphere({4, 1, 0}, 0.1f)) << shape;
        // The point lies 0.707 from the bar's centre, square to its length. Less the half
        // thickness of 0.2 that leaves 0.507, between the two radii tried, though the point is
        // well within the upright bounds.
        EXPECT_TRUE(Physics::CheckSphere({3.5f, -0.5f, 0}, 0.52f)) << shape;
        EXPECT_FALSE(Physics::CheckSphere({3.5f, -0.5f, 0}, 0.49f)) << shape;
        // Otherwise the box would still be there to answer for the capsule.
        DestroyNow(bar);
    }
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderOfTheMaskWhereItIsNow) {
    Make("layer: Enemy");
    Make("layer: Pickup, position: [2, 0, 0]");
    Object& box = Make("layer: Enemy, position: [9, 0, 0]", "BoxCollider: {}");
    Make("layer: Enemy, position: [7, 0, 0]");
    const LayerMask enemies = LayerMask::Of({"Enemy", "NoSuchLayer"});

    // The sphere round the start is not hit and the pickup is masked out, which leaves the sphere
    // at 7 with its near side at 6.5. The direction's length of 3 does not scale the distance.
    EXPECT_NEAR(Physics::Raycast({}, kRight * 3.f, 20.f, enemies).value().distance, 6.5f, 0.01f);
    // The box is moved without a frame in between, and the cast must already find its near face at
    // 4.5.
    box.SetPosition({5, 0.25f, 0});
    const RayHit hit = Physics::Linecast({}, {20, 0, 0}, enemies).value();
    EXPECT_EQ(&hit.collider->Owner(), &box);
    EXPECT_LT(Distance(hit.point, Vec3(4.5f, 0, 0)), 0.01f);
    EXPECT_LT(Distance(hit.normal, -kRight), 0.01f);
    // The ray strikes 0.25 below the centre of a box of height 1, a quarter of the way up its
    // face.
    EXPECT_NEAR(hit.collider->TextureCoordinateAt(hit.point).y, 0.25f, 0.01f);
    EXPECT_FALSE(Physics::Linecast({}, {4, 0, 0}, enemies));
    EXPECT_FALSE(Physics::Raycast({}, {}));
    EXPECT_EQ(Physics::RaycastAll({{}, kRight}).size(), 3u);
}

}  // namespace
