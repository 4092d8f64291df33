#pragma once

#include "match/data/level_data.h"

namespace strivix {

class CheckpointsController;
class GamePlayUIButtons;
class HUDHandCursor;
class SpritePositionByReferenceTransform;
class TutorialGoalController;
class TutorialHUDController;

/// They reach analytics by name.
ENGINE_ENUM(TutorialFailureCause, HitCones, RivalWin, PlayerOutsideLimits, BallOutsideLimits, BallNotReachingGoal)

/// Runs one drill of the tutorial: sets it up, counts steps and failures, and leaves the series at its end.
/// The components in `drills/` tell it what happens on the pitch. It must be created before the match controller.
class TutorialController final : public Component {
public:
    static constexpr char TUTORIAL_ANALYTICS_SENT_PP[] = "AnalyticsSent";  ///< Followed by a drill's id.
    static constexpr char HAS_SKIPPED_TUTORIAL_PP[] = "HasSkippedTutorial";

    Event<int /*tutorialStepsCompleted*/> OnTutorialStepCompleted;
    Event<> OnCurrentTutorialCompleted;
    Event<bool /*isDebugLose*/> OnCurrentTutorialLost;

    /// Told before the last shot, or at the end of the series.
    Shared<GamePlayNarative> midTutorialNarrative;

    TutorialMode Mode() const { return currentTutorialData->tutorialMode; }
    /// Whether it is one of the two drills on the checkpoint course.
    bool IsOnCourse() const { return Mode() == TutorialMode::Dribble || Mode() == TutorialMode::Sprint; }

    // ---- Steps and failures

    int CurrentTutorialPlayerStepsCompleted() const { return currentTutorialPlayerStepsCompleted; }
    int StepsLeft() const { return currentTutorialData->totalStepsRequired - currentTutorialPlayerStepsCompleted; }
    const std::vector<TutorialFailureCause>& CurrentTutorialFailureCauses() const {
        return currentTutorialFailureCauses;
    }

    void CompletePlayerStep();
    void CompleteRivalStep();
    /// The rival celebrates, and the drill starts again.
    void Lose(TutorialFailureCause cause);
    /// Puts everybody back under a fade, unless the drill is done. One asked for while another is under way runs too.
    void Restart(bool shouldPerfromSwitch, std::optional<TutorialFailureCause> cause = {});

    // ---- Setting out, at the start and after each reset

    void InitializeMoveTutorial();
    void SetPassElementsPositions();
    void EnableNextShootTutorialStep();
    void EnableNextDefenseTutorialStep();
    void EnableNextSwitchTutorialStep();
    void SetPlayerRotation();
    void ToggleGoalsColliders();
    void ToggleAllowedMovementAreaContainer(bool enable);
    void ToggleShootAllowedMovementAreaContainer(bool enable);
    void DisableButtonHandCursor();

    // ---- Leaving

    void SkipTutorial();
    void ShowPostCompleteTutorialNarrative();
    void CompleteTutorialDebug();
    /// Reloads with the drill of this number, from 1.
    void MoveToTutorial(int number);

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ListenToButtons();
    void InitializeTutorialElements();
    void SetUpDrill();
    const ElementsTransform& Places(int step = 0) const { return currentTutorialData->elementsTransforms.at(step); }
    void PlaceBallAndPlayer(const ElementsTransform& places);
    void PlaceShot();
    void ShowButtonHandCursor();
    void ShowNarrative(Action onComplete = {});
    void Fail(TutorialFailureCause cause);
    void OnTryBegins();

    void SendAnalyticsEvents(TutorialMode drill, bool hasSkipped);
    void ConfirmSkip();
    Routine Close(bool isReplaying);

    Ref<Object> ballShadow;
    Ref<Object> cameraTransform, ballTransform, playerTransform, movementAreaTransform;
    Ref<Object> sprintButtonTransform, passButtonTransform, dashButtonTransform, shootButtonTransform,
        switchButtonTransform;
    Ref<CheckpointsController> checkpointsController;
    Ref<TutorialGoalController> tutorialGoalController;
    Ref<TutorialHUDController> tutorialHUDController;
    Ref<GamePlayUIButtons> gamePlayUIButtons;
    Ref<Collider> goalLeftCollider, goalRightCollider;
    std::vector<Ref<Object>> tutorials;  ///< The course, then a group for each drill from Pass on.
    Ref<Collider> shootTutorialAreaCollider;
    std::vector<Ref<Collider>> switchTutorialAreaColliders;
    Ref<Object> playerSprintBar;
    Ref<HUDHandCursor> handJoystickCursor;
    Ref<SpritePositionByReferenceTransform> handButtonCursor;
    Ref<Object> developerControls;

    Shared<Level> currentTutorialData;
    int currentTutorialPlayerStepsCompleted = 0;
    int currentTutorialRivalStepsCompleted = 0;
    std::vector<TutorialFailureCause> currentTutorialFailureCauses;  ///< Since the last report.
    std::optional<TutorialFailureCause> announcedFailure;            ///< Whose banner says that the next try is coming.
    float startedTutorialStepTime = 0;
    bool isNarrativeInstantiated = false;
};

}  // namespace strivix
