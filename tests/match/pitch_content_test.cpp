/*
 * Checks the stage's content against the numbers and arrangements that the characters' code relies
 * on: where walls, goals and nodes stand, how the user, the rival and the ball are put together,
 * and how the computer's opponents are tuned. The fixture starts a real match for each test, and
 * the objects are then read from the running game. Most checks are written relative to the pitch's
 * centre or to a goal, so that one loop serves both ends. A failure here means that content and
 * code have drifted apart, even if a match still loads.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "match/match_test.h"
#include "match/pitch/point_fill.h"
#include "match/pitch/wall_boundary.h"
#include "match_ui/camera/camera_follow.h"
#include "players/ai/ally_behaviour.h"
#include "players/game_timer.h"

namespace strivix {
namespace {

// What the characters' code takes the pitch to be.
constexpr float kCentreX = 4, kTurf = 0.5f;
// The ends lie 11 to either side of kCentreX: 4 - 11 = -7 and 4 + 11 = 15.
constexpr float kEndX[] = {-7, 15};
// The middle line is at z = 0, so the pitch reaches from -6.6 to 6.6.
constexpr float kSideZ = 6.6f;
constexpr float kNavigationReach = 1;  ///< How far off the mesh a destination may lie.

class PitchContent : public MatchTest {
protected:
    // Play returns only after the kick-off, so the tests find a match under way with its
    // characters and ball in place.
    void SetUp() override {
        StartGame();
        Play();
    }

    static std::vector<Ref<AI_Level_Structure>> Maps() {
        return {Game().LevelStructureForAI_1, Game().LevelStructureForAI_2};
    }

    /// Every box of every wall, solid or not.
    static std::vector<Ref<BoxCollider>> WallBoxes() {
        std::vector<Ref<BoxCollider>> boxes;
        for (const Ref<WallBoundary>& wall : Game().walls) {
            for (const Ref<BoxCollider>& box : wall->Self()->GetAllInChildren<BoxCollider>(Search::All)) {
                boxes.push_back(box);
            }
        }
        return boxes;
    }
};

TEST_F(PitchContent, TheBoardsStandWhereTheCharactersExpectThem) {
    EXPECT_NEAR(Game().BallStartTransform->Position().x, kCentreX, 0.01f);
    // Start values far above any real gap, so the first box replaces them, and a wall that is
    // missing altogether fails the checks below.
    float nearestEnd[2] = {1e3f, 1e3f}, nearestSide = 1e3f;
    for (const Ref<BoxCollider>& box : WallBoxes()) {
        const Bounds bounds = box->WorldBounds();
        // Axis-aligned: the bounds are no larger than the box.
        const Vec3 size = box->Size();
        // Compares volumes, since the bounds of a turned box grow. A box of 4 by 1 by 1 turned by
        // 45 degrees about the vertical has bounds of about 3.54 by 1 by 3.54, a volume of 12.5
        // instead of 4.
        EXPECT_NEAR(bounds.Size().x * bounds.Size().y * bounds.Size().z, size.x * size.y * size.z, 0.01f)
            << box->Self()->Name();
        // Nothing of the ground is part of a wall, or the computer would find every spot beside a wall.
        EXPECT_GT(bounds.max.y, kTurf + 0.5f) << box->Self()->Name();
        // A side wall lies wholly beyond z = 6.5 or -6.5, which leaves 0.1 of tolerance. A box
        // across an end reaches over the middle, so it meets neither condition.
        const bool isSide = bounds.min.z > kSideZ - 0.1f || bounds.max.z < 0.1f - kSideZ;
        if (!isSide) {
            // Measures the face towards the pitch: the largest x of a wall at the left end, the
            // smallest at the right. Only the closest box has to touch the line, so others, such
            // as the nets, may stand further out.
            nearestEnd[0] = std::min(nearestEnd[0], std::abs(bounds.max.x - kEndX[0]));
            nearestEnd[1] = std::min(nearestEnd[1], std::abs(bounds.min.x - kEndX[1]));
        } else {
            nearestSide =
                std::min(nearestSide, std::min(std::abs(bounds.min.z - kSideZ), std::abs(bounds.max.z + kSideZ)));
        }
    }
    EXPECT_LT(nearestEnd[0], 0.01f);
    EXPECT_LT(nearestEnd[1], 0.01f);
    EXPECT_LT(nearestSide, 0.01f);
    EXPECT_FALSE(Game().ground->GetInParent<WallBoundary>());

    const auto isBoard = [](const Ref<WallBoundary>& wall) { return wall->isNormalWall; };
    EXPECT_GE(std::ranges::count_if(Game().walls, isBoard), 6);
    EXPECT_EQ(std::ranges::count_if(Game().walls, std::not_fn(isBoard)), 2) << "a net at each end";

    EXPECT_LT(Game().camera->Self()->Position().z, 0) << "the stick's right is the pitch's +x";
    EXPECT_EQ(Game().gameTimer->Self(), Game().Self());
}

TEST_F(PitchContent, EachMapAttacksItsOwnGoalAndKicksOffAtTheOther) {
    const float dashRange = TheLevel().mainAI.aiData->dashRange;
    ASSERT_GT(dashRange, 0);
    for (const Ref<AI_Level_Structure>& map : Maps()) {
        SCOPED_TRACE(map->Self()->Name());
        const Vec3 goal = map->Goal->Position();
        // The sign turns both maps the same way round. For a goal near 15 it is 1, and a reset
        // position at x = 1 gives 1 * (1 - 4) = -3, which is behind the centre as required; for
        // the other goal it is -1.
        const float ahead = glm::sign(goal.x - kCentreX);
        // The end lines are 11 from the centre, so the goal's own position has to lie behind its
        // line.
        EXPECT_GT(std::abs(goal.x - kCentreX), 11);
        EXPECT_LT(ahead * (map->PlayerResetPosition->Position().x - kCentreX), 0);
        for (const Ref<Object>& spot : map->PlayerTeamResetPositions)
            EXPECT_LT(ahead * (spot->Position().x - kCentreX), 0);

        EXPECT_FALSE(map->GoalNodes_Level1.empty()) << "without it the computer's teammates are not kept on the pitch";
        EXPECT_FALSE(map->SuccessGoalNodes.empty());
        EXPECT_FALSE(map->DeadZoneNodes.empty());
        EXPECT_EQ(map->GoalKeeperNodes.size(), 2);
        for (const auto* list : {&map->GoalNodes_Level1, &map->GoalNodes_Level2, &map->SuccessGoalNodes,
                                 &map->DeadZoneNodes, &map->GoalKeeperNodes}) {
            // More than 4 ahead of the centre means x above 8 at one end and below 0 at the other.
            for (const Ref<Object>& node : *list) EXPECT_GT(ahead * (node->Position().x - kCentreX), 4);
        }

        // Open nodes keep more than 2.5 from both goals along x, not just from the goal of their
        // own map.
        const auto isOpen = [&](const Ref<Object>& node) {
            return std::ranges::all_of(Maps(), [&](const Ref<AI_Level_Structure>& each) {
                return std::abs(node->Position().x - each->Goal->Position().x) > 2.5f;
            });
        };
        EXPECT_GE(std::ranges::count_if(map->GeneralNodes, isOpen), 5);

        ASSERT_FALSE(map->PowerShootPoints.empty());
        for (const Ref<Object>& node : map->PowerShootPoints) {
            SCOPED_TRACE(node->Name());
            const Ref<PointFill> marker = node->GetInParent<PointFill>();
            ASSERT_TRUE(marker);
            EXPECT_EQ(marker->nodeType, PointFill::NodeType::POWER_SHOOT_NODES);
            EXPECT_LT(glm::distance(node->Position(), goal), 11.5f);
            // Else the computer finds its way blocked there by a wall, and wanders without end.
            for (const Ref<BoxCollider>& box : WallBoxes()) {
                const Bounds bounds = box->WorldBounds();
                // Measured to the nearest point of the wall and not to its middle, because a long
                // board can be close while its centre is far away.
                EXPECT_GT(glm::distance(bounds.ClosestPoint(node->Position()), node->Position()), dashRange + 0.5f)
                    << box->Self()->Name();
            }
        }
    }
}

/// The aim points inside the goals are no destinations.
TEST_F(PitchContent, EveryDestinationAndTheRestingBallLieOnTheNavigationMesh) {
    std::vector<Ref<Object>> places{Game().BallStartTransform};
    for (const Ref<AI_Level_Structure>& map : Maps()) {
        // SuccessGoalNodes is left out on purpose: those are the aim points.
        for (const auto* list : {&map->GeneralNodes, &map->GeneralGoalNodes, &map->GoalNodes_Level1,
                                 &map->GoalNodes_Level2, &map->DeadZoneNodes, &map->GoalKeeperNodes,
                                 &map->PowerShootPoints, &map->AllyNodes, &map->PlayerTeamResetPositions}) {
            places.insert(places.end(), list->begin(), list->end());
        }
        places.push_back(map->PlayerResetPosition);
    }
    for (const Ref<Object>& place : places) {
        // The resting ball is exempt from the height check, as its centre lies a radius above the
        // turf.
        if (place != Game().BallStartTransform) EXPECT_NEAR(place->Position().y, kTurf, 0.01f) << place->Name();
        const std::optional<Vec3> spot = Navigation::Sample(place->Position(), kNavigationReach);
        // The test for a result has to come first, since an empty optional must not be
        // dereferenced.
        EXPECT_TRUE(spot && glm::distance(*spot, place->Position()) <= kNavigationReach) << place->Name();
    }
}

TEST_F(PitchContent, TheCharactersAndTheBallAreBuiltAsTheMatchExpects) {
    const Ref<Object> user = Game().player->Self();
    EXPECT_EQ(user->Tag(), "Player");
    ASSERT_TRUE(user->Get<AllyBehaviour>()) << "else the shot assist aims at the user's own goal";
    EXPECT_FALSE(user->Get<AllyBehaviour>()->IsEnabled());

    const Ref<Object> rival = Game().ai->Self();
    EXPECT_EQ(rival->Get<PlayerBase>(), Game().ai) << "the computer's behaviour comes first";
    ASSERT_TRUE(rival->Get<AllyBehaviour>());
    EXPECT_FALSE(rival->Get<AllyBehaviour>()->IsEnabled());

    const Ref<Object> ball = Game().ball->Self();
    EXPECT_EQ(ball->Tag(), "Ball");
    EXPECT_EQ(ball->Get<RigidBody>()->Mass(), 1) << "a forced release hands on the carrier's speed";
    // The lambda is generic, so the type of `child` is dependent and the call needs the `template`
    // keyword to parse.
    EXPECT_TRUE(std::ranges::any_of(ball->OwnedChildren(), [](const auto& child) {
        return child->template GetInChildren<Collider>(Search::All) != nullptr;
    })) << "what the teammates notice";
    // The order of the two spheres matters: the first gives the radius on which the ball rests,
    // the second must be the trigger and gives its reach.
    const std::vector<Ref<SphereCollider>> balls = ball->GetAll<SphereCollider>();
    ASSERT_EQ(balls.size(), 2);
    const float radius = balls[0]->Radius(), ballReach = balls[1]->Radius();
    ASSERT_TRUE(balls[1]->IsTrigger());
    EXPECT_NEAR(Game().ball->ballData->ballResetYPosition, kTurf + radius, 0.01f) << "the height of a ball at rest";

    // A character reaches a ball that lies as far ahead as the computer's arrival.
    for (const Ref<Object>& character : {user, rival}) {
        const Ref<Object> foot = character->FindChild("footPos");
        ASSERT_TRUE(foot) << character->Name();
        const Ref<SphereCollider> reach = foot->Get<SphereCollider>();
        ASSERT_TRUE(reach && reach->IsTrigger());
        // Where the centre of a ball on the ground would be, 0.5 in front of the character.
        const Vec3 ahead = character->Position() + character->Forward() * 0.5f + kUp * radius;
        const float gap = glm::distance(reach->WorldBounds().Center(), ahead);
        // Two spheres touch when their centres are closer than the sum of their radii. Half the
        // width of the foot's bounds is its radius, so a foot of 0.4 and a ball's reach of 0.3
        // allow a gap below 0.7.
        EXPECT_LT(gap, reach->WorldBounds().Size().x / 2 + ballReach);
    }
}

TEST_F(PitchContent, EveryCareerOpponentCanScoreAndShootsWithPower) {
    for (const Shared<Level>& level : Hub().getAddressableController()->getLevelData()->levels) {
        SCOPED_TRACE(level->levelNo);
        // The main opponent and his teammates must meet the same limits. An entry without tuning
        // is skipped and does not fail.
        std::vector<Shared<AIData>> tunings{level->mainAI.aiData};
        for (const AI_Player& teammate : level->aiTeamData) tunings.push_back(teammate.aiData);
        for (const Shared<AIData>& tuning : tunings) {
            if (!tuning) continue;
            EXPECT_GE(tuning->aiLevel, 1);
            EXPECT_GT(tuning->distanceWithPlayerForThresholdForNormalShoot,
                      tuning->distanceWithPlayerThresholdForMoveToInnerGoalAreaForShoot);
            EXPECT_GT(tuning->powerShootSpeed, 7) << "a power shot must outrun the stop of a normal one";
        }
    }
    const auto assets = Hub().getAddressableController();
    const Shared<PlayerData> user = assets->getPlayerData(), ceiling = assets->getPlayerMaxData();
    ASSERT_TRUE(user && ceiling);
    EXPECT_GT(user->powerShootSpeed, 7);
    // The ceiling may equal the starting value but not lie below it, or the user would begin
    // beyond his own maximum.
    EXPECT_GE(ceiling->velocityWithBall, user->velocityWithBall);
    EXPECT_GE(ceiling->powerShootSpeed, user->powerShootSpeed);
    EXPECT_GE(ceiling->dashRange, user->dashRange);
    EXPECT_GE(ceiling->boostSpeedMultiplier, user->boostSpeedMultiplier);
}

}  // namespace
}  // namespace strivix
