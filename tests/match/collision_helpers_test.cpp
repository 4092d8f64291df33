/*
 * Spawns small objects from JSON, lets the world run and checks what two collision components did
 * to the colliders around them.
 */
#include "app/common.h"
#include "engine/physics/collider.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using CollisionHelpers = WorldTest;

TEST_F(CollisionHelpers, ACharacterFallsThroughAPropsSecondColliderOntoItsFirst) {
    const auto character = Spawn(R"({"tag": "Player", "position": [0, 4, 0], "RigidBody": {}, "SphereCollider": {}})");
    const auto prop = Spawn(R"({"BoxCollider": {"size": [4, 1, 4]}, "IgnoreCollision": {}})");
    prop->Add<BoxCollider>()->SetCenter({0, 2, 0});
    RunFor(2);
    // The first box is 1 high about the origin, so its top is at 0.5 and the character's centre
    // rests at 1. Held up by the second box, centred at 2, it would lie higher.
    EXPECT_NEAR(character->Position().y, 1, 0.1f);
}

TEST_F(CollisionHelpers, AFootBoxIsEnlargedAtTheStart) {
    const auto foot =
        Spawn(R"({"name": "Foot", "BoxCollider": {}, "FootBoxColliderEnlarger": {"footBoxCollider": "Foot"}})");
    RunFrames();
    EXPECT_EQ(foot->Get<BoxCollider>()->Size(), Vec3(0.55f));
}

}  // namespace
}  // namespace strivix
