#pragma once

#include <memory>

#include "match/data/level_data.h"
#include "match/strivix_game.h"
#include "players/game_play_enums.h"

namespace strivix {

class AI_Level_Structure;
class AIBehaviourV3;
class AllyBehaviour;
class BallControllerV2;
class CameraFollow;
class CameraShake;
class CollisionBroadcast;
class COTBehaviour;
class DecisionController;
class GamePlayAudioController;
class GamePlayUIButtons;
class GamePlayUIController;
class GameTimer;
class GoalJudge;
class IControllerManager;
class MatchOpening;
class MatchPlay;
class MatchResult;
class MiniEventController;
class PlayerBase;
class PlayerControllerV3;
class TeamIndicators;
class Timekeeper;
class TutorialController;
class WallBoundary;
struct CelebrationAnimationData;
struct GameState;
struct PlayerAvatarData;

/// Builds and referees an offline match. Write the request into its statics, then load a match scene.
///
/// It is the one face of the match, and holds what its parts share. The work is theirs: `setup/` builds the match,
/// `referee/` opens it, judges goals, keeps time and ends it, and MatchPlay settles contests and directs the computer.
class GameController final : public Component {
public:
    using GameState = strivix::GameState;

    /// One stage of a special event.
    struct GameEventData {
        std::string eventDataKey;  ///< The event's unique id.
        int difficulty = 0;
        int eventLevelId = 0;                  ///< The stage's `levelNo`, from 1.
        std::vector<std::string> fieldBanner;  ///< Asset keys for the pitch and for its borders.
    };

    GameController();
    ~GameController() override;

    // ---- The request. A pending tutorial comes first, then an event, then a bot match, then the career.

    static inline Ref<GameController> instance;
    static inline int loadedlevel = -1;
    static inline int botLevel = 0;
    static inline Shared<AIData> botData;
    static inline Shared<GameEventData> _eventdata;
    static inline int teamSelected = 0;                         ///< 1 or 2 in an event of two clubs.
    static inline Shared<PlayerAvatarData> specificAvatarData;  ///< Worn in place of the player's own outfit.

    static bool isPvpBotMode() { return botMode; }
    static void SetIsPvpBotMode(bool value);
    static void CleanStatics();
    static void ResetBotMode();
    /// `key`, followed by the chosen club's number if there is one.
    static std::string WithSelectedTeam(const std::string& key);

    // ---- Set in the scene. All but the first five may be absent.

    Ref<AI_Level_Structure> LevelStructureForAI_1;  ///< The computer's in the first half.
    Ref<AI_Level_Structure> LevelStructureForAI_2;
    Ref<Object> ground;
    Ref<Object> BallStartTransform;
    Shared<CelebrationAnimationData> _celebrationData;
    Ref<Object> AI_GoalLine, Player_GoalLine;
    std::vector<Ref<CollisionBroadcast>> fenceCollider;
    Ref<CanvasGroup> fadePanel;
    Ref<Object> fadePanelArea;
    Ref<TeamIndicators> teamIndicators;
    Ref<MiniEventController> miniEventController;
    Ref<COTBehaviour> cOTBehaviour;
    Ref<TutorialController> tutorialController;
    Ref<CameraShake> tutorialCameraShake;
    Shared<LevelData> tutorialData;
    Shared<AIData> tutorialPlayerData;
    std::vector<Ref<Object>> tackleTutorialGeneralAINodes, switchTutorialGeneralAINodes;

    // ---- Filled by the set-up

    IControllerManager* controllerManager = nullptr;
    Shared<LevelData> levelData;
    Shared<Level> currentLevel;          ///< This match's own copy.
    Shared<GamePlayRulesData> newRules;  ///< In place of the level's, if there are any.
    Ref<PlayerControllerV3> player;      ///< Whoever the user controls now.
    Ref<AIBehaviourV3> ai;               ///< Whoever leads the computer's side now.
    Ref<Object> originalPlayer, originalAI;
    std::vector<Ref<AllyBehaviour>> allAllies;  ///< Of both sides.
    Ref<BallControllerV2> ball;
    std::vector<Ref<WallBoundary>> walls;
    Ref<CameraFollow> camera;
    Ref<GameTimer> gameTimer;
    Ref<GamePlayUIController> gamePlayUIController;
    Shared<GamePlayAudioController> audioController;
    Shared<DecisionController> decision;
    /// A side's map has the goal that it attacks. They change hands at half time.
    Ref<AI_Level_Structure> currentAILevelStructure, currentPlayerLevelStructure;
    float fieldLength = 0;  ///< From goal to goal.
    bool keepAutoCaptureBallFromOpponent = true;

    // ---- How the match stands

    Shared<StrivixGame> currentGame;  ///< Empty until the match screen opens.
    bool isExtraTimeStarted = false;  ///< The next goal wins.
    bool isGameOver = false;

    Ref<BallControllerV2> Ball() const { return ball; }
    Shared<Level> GetCurrentLevel() const { return currentLevel; }
    Shared<StrivixGame> getCurrentGame() const { return currentGame; }
    Shared<GamePlayRulesData> GetGamePlayRules() const;
    Ref<GamePlayUIButtons> GamePlayUIControl() const;
    bool isPVPGame() const { return botMode; }
    /// Hands a new scoreboard to both main characters.
    void SetScoreboard(const StrivixGame& scoreboard);
    /// Brings the currency counters up to date.
    void AnnounceBalance() const;

    // ---- Characters

    /// Looks again for whom each side controls.
    void UpdateReferences();
    /// Lets the characters pass through each other and through the ball.
    void FixUpCollisions();
    /// Has the user's character shoot.
    void OnShoot(ShotType type);

    // ---- Goals

    void SetGoals(bool enabled);
    bool areGoalsActive() const;
    bool shouldCheckLastGoalStatistics() const;
    /// The goal that the computer attacks.
    Ref<Object> getAIGoal() const;
    /// Where a character's shot assist aims.
    Ref<Object> getTargetGoal(Ref<PlayerBase> character);
    void SetWinLoseAnimations(Ref<PlayerBase> winner, Ref<PlayerBase> loser);

    // ---- Stopping and restarting

    void FadeOut(float delay);
    void PauseGame();
    /// Stops play. With a fade, everybody then returns to the kick-off spots and play goes on.
    void ResetGame(bool isFadeReset, bool shouldPerfromSwitch);
    /// Reopens a lost match. Play goes on after the next reset with a fade.
    void AddExtraTimeByUser(int extraSeconds);

    // ---- The end. Once a result has been given, further endings are ignored.

    void EndGame(bool shouldKillTweens, bool isCurrentTutorialCompleted);
    bool HasEnded() const;
    /// With `levelSkipped` the career moves on without a win, and the menu opens.
    void ProcessPlayerWin(bool levelSkipped);
    void ForceWin();
    void ForceLose(std::string info = "debug");
    void ForceDraw();

    // ---- Contests and teams

    MatchPlay& Play() const { return *play; }
    bool CanPlayerPerformPowerup(PowerupType powerupType);
    void OnBallDetectedInPlayerAllyVicinity(Ref<AllyBehaviour> playerAlly, bool wasIdleCheck = false);
    void DismissCaptureEventForCurrentTarget(bool keepPreviousControl = false);

    /// It goes by components alone, and so counts the character that the user steers as the computer's.
    bool isCharacterIsInAITeam(Ref<PlayerBase> character) const;
    /// Whether it stands in the half far from the goal that it attacks.
    bool isPlayerInOffensivePosition(Ref<PlayerBase> character) const;
    /// Whether the ball is within its dash.
    bool ifPlayerIsInOffensiveArea(Ref<PlayerBase> character) const;
    bool ifBallAcquiredByOpponent(Ref<PlayerBase> character) const;
    /// By any teammate but this one.
    bool isNodeOccupiedByAlly(Ref<Object> node, Ref<AllyBehaviour> allyBehaviour = {}) const;
    void FindAllAllies();
    Shared<DecisionController> getDecisionController() const { return decision; }
    Ref<AI_Level_Structure> getAILevelStructure() const { return LevelStructureForAI_2; }
    /// Puts another behaviour in the opponent's place.
    void SetNewAI(Ref<AIBehaviourV3> newAI);

    void Describe(Description& description) override;

private:
    friend class GoalJudge;
    friend class MatchOpening;
    friend class MatchResult;
    friend class Timekeeper;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    bool PausesOnLeaving() const;
    void PauseOnLeaving();
    void OnDisable() override;
    void OnDestroy() override;

    bool InitializeLevel();
    void GiveUp();
    void DisableEvents();

    static inline bool botMode = false;

    std::unique_ptr<MatchOpening> opening;
    std::unique_ptr<GoalJudge> goals;
    std::unique_ptr<Timekeeper> timekeeper;
    std::unique_ptr<MatchResult> result;
    std::unique_ptr<MatchPlay> play;
};

}  // namespace strivix
