#pragma once

#include "app/records/narrative.h"
#include "engine/physics/collider.h"
#include "match/data/ai_data.h"

namespace strivix {

/// Also the names of the environment scenes.
ENGINE_ENUM(LevelEnv, FarWest, Mexico, China, China_new)
ENGINE_ENUM(LevelType, ONE_VS_ONE = 1, THREE_VS_THREE, ALLIES_ONLY, TWO_VS_ONE)
ENGINE_ENUM(LevelMode, Normal, PlayerAttack, PlayerDefense, NoPowerup, ShootOnly, ShootWithGK, AlternateShootOnly,
            DistanceShoot, NormalShootOnly, Tutorial)
ENGINE_ENUM(TutorialMode, Dribble, Sprint, Pass, Shoot, Tackle, Pressure, SwitchPlayers)

struct GamePlayRulesData {
    int totalGameTime = 0;  ///< Seconds.
    std::string name;       ///< For the log.
    ENGINE_RECORD(totalGameTime, name)

    void CopyData(const GamePlayRulesData& other) { totalGameTime = other.totalGameTime; }
};

struct PhysicMat {
    float dynamicFriction = 0;
    float staticFriction = 0;
    float bounciness = 0;
    Combine friction_Combine = Combine::Average;
    Combine bounce_Combine = Combine::Average;
    ENGINE_RECORD(dynamicFriction, staticFriction, bounciness, friction_Combine, bounce_Combine)

    /// The static friction is read and kept with the material, but only the dynamic one acts: the physics library's
    /// contact solver (Bullet's) takes one sliding friction for a contact, beside its rolling and spinning ones, and
    /// has none of its own for surfaces at rest.
    Surface ToSurface() const { return {dynamicFriction, bounciness, friction_Combine, bounce_Combine}; }
};

struct PhysicMatWithRB : PhysicMat {
    float mass = 0;
    float drag = 0;
    float angularDrag = 0;
    ENGINE_DERIVED_RECORD(PhysicMat, mass, drag, angularDrag)
};

// What a level has unless it says otherwise.
inline constexpr PhysicMat kTurf{.dynamicFriction = 0.3f, .staticFriction = 0.3f, .bounciness = 0.3f};
inline constexpr PhysicMatWithRB kFootball{{.dynamicFriction = 0.3f, .staticFriction = 0.3f, .bounciness = 0.6f},
                                           /*mass*/ 1,
                                           /*drag*/ 0.5f,
                                           /*angularDrag*/ 0.5f};

/// A character of the computer's side.
struct AI_Player {
    int id = 0;      ///< A star player. -1 is none, and so is 0 for the main opponent.
    int teamId = 0;  ///< A club's `dspId`.
    Shared<AIData> aiData;
    ENGINE_RECORD(id, teamId, aiData)
};

/// Where things stand in a tutorial drill. Rotations are degrees about the vertical.
struct ElementsTransform {
    Vec3 cameraTransform{};
    Vec3 ballTransform{};
    Vec3 playerTransform{};
    float playerRotationEuler = 0;
    Vec3 rivalTransform{};
    Vec3 allyTransform{};
    float allyRotationEuler = 0;
    std::vector<Vec3> allowedMovementAreaTransform;
    ENGINE_RECORD(cameraTransform, ballTransform, playerTransform, playerRotationEuler, rivalTransform, allyTransform,
                  allyRotationEuler, allowedMovementAreaTransform)
};

/// Everything that sets one match up.
struct Level {
    int levelNo = 0;
    LevelEnv sceneName = LevelEnv::FarWest;
    LevelType levelType{};
    AI_Player mainAI;
    std::vector<AI_Player> aiTeamData;  ///< Its teammates.
    Shared<GamePlayRulesData> gamePlayRulesData;
    PhysicMat groundPhyData = kTurf;
    PhysicMatWithRB ballPhyData = kFootball;
    Shared<GamePlayNarative> naratives = New<GamePlayNarative>();  ///< Before the countdown.
    Shared<GamePlayNarative> postGameWinNarratives = New<GamePlayNarative>();
    Shared<GamePlayNarative> postGameLostNarratives = New<GamePlayNarative>();
    std::string playerSideWallMaterial;  ///< The match reads none of the four materials.
    std::string opponentSideWallMaterial;
    std::string playerSideFrontWallMaterial;
    std::string opponentSideFrontWallMaterial;
    bool keepAutoCaptureBallFromOpponent = false;
    Template AI_Object;  ///< The main opponent, where no star or bot applies.
    LevelMode levelMode = LevelMode::Normal;
    int aiStartGoalCountForAttack = 0;
    int playerStartGoalCountForAttack = 0;  ///< In the shooting modes, the goals that win the match.
    bool isRateUsLevel = false;
    bool goThroughGoalAccepted = true;  ///< Whether a ball carried into the goal counts.
    bool probabilityBallTackleAllowed = false;
    bool shouldSkipLevelWithAds = false;
    bool coreAbilitiesSharingBetweenAllies = false;
    bool powerupSharingAmongAllies = false;
    bool shouldSwitchControlWhenPassInterrupted = true;
    bool shouldAIPerformDecisionBasedPass = false;
    bool shouldUsePowerupsInLevel = false;
    bool shouldUseMiniEventsInLevel = true;  ///< Whether hazards cross the pitch, where the scene has them.
    float BallOffsetForPositioningTowardsScoringTeam = 0;  ///< Metres along the pitch, at kick-off.
    float PlayerOffsetPositionForAttack = 3;
    bool shouldPlayerAllyReactToBall = false;
    bool playerTeamAssistedShootEnabled = false;
    bool shouldDoubleRewardsWithAds = true;
    TutorialMode tutorialMode = TutorialMode::Dribble;
    int totalStepsRequired = 0;
    std::vector<ElementsTransform> elementsTransforms;
    ENGINE_RECORD(levelNo, sceneName, levelType, mainAI, aiTeamData, gamePlayRulesData, groundPhyData, ballPhyData,
                  naratives, postGameWinNarratives, postGameLostNarratives, playerSideWallMaterial,
                  opponentSideWallMaterial, playerSideFrontWallMaterial, opponentSideFrontWallMaterial,
                  keepAutoCaptureBallFromOpponent, AI_Object, levelMode, aiStartGoalCountForAttack,
                  playerStartGoalCountForAttack, isRateUsLevel, goThroughGoalAccepted, probabilityBallTackleAllowed,
                  shouldSkipLevelWithAds, coreAbilitiesSharingBetweenAllies, powerupSharingAmongAllies,
                  shouldSwitchControlWhenPassInterrupted, shouldAIPerformDecisionBasedPass, shouldUsePowerupsInLevel,
                  shouldUseMiniEventsInLevel, BallOffsetForPositioningTowardsScoringTeam, PlayerOffsetPositionForAttack,
                  shouldPlayerAllyReactToBall, playerTeamAssistedShootEnabled, shouldDoubleRewardsWithAds, tutorialMode,
                  totalStepsRequired, elementsTransforms)

    /// The shooting modes, which have no opponent and are won by reaching a number of goals.
    bool IsAttackMode() const { return levelMode >= LevelMode::ShootOnly && levelMode <= LevelMode::DistanceShoot; }
};

/// The levels of the career, of online play, of one difficulty of an event or of the tutorial.
struct LevelData {
    std::string jsonString;
    std::vector<Shared<Level>> levels;
    ENGINE_RECORD(jsonString, levels)

    static constexpr int kCareerLength = 53;

    /// The first level of that number; empty if there is none.
    Shared<Level> Find(int levelNo) const;

    // Maintenance of the career's list. Both leave a list of any other length alone.
    /// Numbers the levels, and puts each in its world.
    void Resolve();
    /// Turns opening narratives of id 0 into none.
    void ResolveNarrativeIds();
};

}  // namespace strivix
