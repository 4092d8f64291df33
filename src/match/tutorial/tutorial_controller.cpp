// Counting, reporting and leaving. The drills are set out in drill_setup.cpp.

#include "match/tutorial/tutorial_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "app/ui/tips_view.h"
#include "app/ui/widgets/sprite_effects.h"
#include "engine/core/preferences.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "match/contests/match_play.h"
#include "match/game_controller.h"
#include "match/tutorial/drills/checkpoints_controller.h"
#include "match/tutorial/drills/tutorial_goal_controller.h"
#include "match/tutorial/hud_hand_cursor.h"
#include "match/tutorial/tutorial_hud_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/game_play_ui_controller.h"
#include "players/game_play_events.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

// The pause before leaving after a skip or a replay; a plain finish waits for its narrative
// instead.
constexpr float kSecondsBeforeClosing = 2;

/// Why a try was lost stays up through the restart, at most this long: it goes as the next try begins.
constexpr float kFailureTipSeconds = 5;
/// Canvas units, under the cause's 40.
constexpr int kAgainTextSize = 30;

std::string WhyLost(TutorialFailureCause cause) {
    return Translate(fmt::format("tutorial.failed.{}", EnumName(cause)));
}

std::string WhyLostAndWhatNext(TutorialFailureCause cause) {
    return fmt::format("{}\n<size={}>{}</size>", WhyLost(cause), kAgainTextSize, Translate("tutorial.failed.again"));
}

// The names sent differ from the enumerators for two drills. They also form the preference key, as
// in AnalyticsSentMove, so changing one makes devices report that drill again.
std::string FixTutorialIDForAnalytics(TutorialMode drill) {
    if (drill == TutorialMode::Dribble) return "Move";
    return drill == TutorialMode::SwitchPlayers ? "Switch" : std::string(EnumName(drill));
}

std::string ReportedKey(TutorialMode drill) {
    return TutorialController::TUTORIAL_ANALYTICS_SENT_PP + FixTutorialIDForAnalytics(drill);
}

Ref<AnalyticsDataController> Analytics() {
    return MainApplication::Hub()->getAnalyticsDataController();
}

void LoadScene(const std::string& scene, std::string argument = {}) {
    MainApplication::Hub()->getSceneController()->LoadScene(scene, {}, std::move(argument));
}

}  // namespace

ENGINE_COMPONENT(TutorialController);

void TutorialController::Describe(Description& description) {
    ENGINE_FIELDS(description, ballShadow, cameraTransform, ballTransform, playerTransform, movementAreaTransform,
                  sprintButtonTransform, passButtonTransform, dashButtonTransform, shootButtonTransform,
                  switchButtonTransform, checkpointsController, tutorialGoalController, tutorialHUDController,
                  gamePlayUIButtons, goalLeftCollider, goalRightCollider, tutorials, shootTutorialAreaCollider,
                  switchTutorialAreaColliders, playerSprintBar, handJoystickCursor, handButtonCursor,
                  developerControls);
    ENGINE_METHOD(description, SkipTutorial);
    ENGINE_METHOD(description, DisableButtonHandCursor);
    ENGINE_METHOD(description, ToggleShootAllowedMovementAreaContainer);
    ENGINE_METHOD(description, CompleteTutorialDebug);
    ENGINE_METHOD(description, MoveToTutorial);
}

void TutorialController::OnCreate() {
    // Mode and StepsLeft read through this pointer, which is null when the manager's position is
    // no drill. It is fetched here so that OnStart can use them.
    currentTutorialData = TutorialManager::instance->CurrentTutorialData();
}

void TutorialController::OnStart() {
    startedTutorialStepTime = Time::Now();
    developerControls->SetActive(World::Current().host.developer);
    ListenToButtons();
    GamePlayEvents::startGame.Add(this, &TutorialController::OnTryBegins);
    InitializeTutorialElements();
    // The key is written by the completion report, so a drill left unfinished logs its start again
    // each time it is opened.
    if (!Preferences::HasKey(ReportedKey(Mode()))) {
        Analytics()->LogGameplayTutorialStarted(FixTutorialIDForAnalytics(Mode()));
    }
}

// ---- Steps and failures

void TutorialController::CompletePlayerStep() {
    OnTutorialStepCompleted.Raise(++currentTutorialPlayerStepsCompleted);
    // Tested against exactly 0, so completion is announced once: with 3 steps required the third
    // leaves 0, and a fourth would leave -1 and return.
    if (StepsLeft() != 0) return;
    DisableButtonHandCursor();
    SendAnalyticsEvents(Mode(), false);
    OnCurrentTutorialCompleted.Raise();
}

void TutorialController::CompleteRivalStep() {
    // Equality, not "at least": rival steps counted beyond the total cause no second loss.
    if (++currentTutorialRivalStepsCompleted == currentTutorialData->totalStepsRequired) {
        Lose(TutorialFailureCause::RivalWin);
    }
}

/// Every loss counts, even one that comes while an earlier one still has play stopped: a second cone touched in
/// passing is a second retry, and its reset runs after the first one's.
void TutorialController::Lose(TutorialFailureCause cause) {
    Fail(cause);
    OnCurrentTutorialLost.Raise(false);
}

void TutorialController::Restart(bool shouldPerfromSwitch, std::optional<TutorialFailureCause> cause) {
    // A restart asked for after the last step is dropped before Fail, so it adds no failure to a
    // finished drill.
    if (StepsLeft() <= 0) return;
    if (cause) Fail(*cause);
    GameController::instance->ResetGame(true, shouldPerfromSwitch);
}

/// The player is told what went wrong, so that the next try can go better, and that the next try comes by itself, so
/// that the still play while the drill restarts does not look like a game waiting to be told something.
void TutorialController::Fail(TutorialFailureCause cause) {
    currentTutorialFailureCauses.push_back(cause);
    TipsView::ShowTip(WhyLostAndWhatNext(cause), {}, kFailureTipSeconds);
    announcedFailure = cause;
}

/// Once the next try is under way the banner goes, so that nothing stands over the pitch as the player sets off.
void TutorialController::OnTryBegins() {
    // Taking the cause empties it, so a start that follows no failure closes nothing. The text is
    // built again from the cause to name the banner to close, so it must match what Fail showed.
    if (const auto cause = std::exchange(announcedFailure, std::nullopt)) {
        TipsView::CloseTipShowing(WhyLostAndWhatNext(*cause));
    }
}

/// Once for each drill on a device.
void TutorialController::SendAnalyticsEvents(TutorialMode drill, bool hasSkipped) {
    // Emptied before the early return, so that causes do not carry over into another drill's
    // report. When a skip reports several drills in a row, the first call takes them all and the
    // rest get none.
    const std::vector<TutorialFailureCause> causes = std::exchange(currentTutorialFailureCauses, {});
    if (Preferences::HasKey(ReportedKey(drill))) return;
    Preferences::SetInt(ReportedKey(drill), 1);

    std::string names;
    // Two cones touched give "HitCones, HitCones, " and a count of 2; the separator also follows
    // the last name.
    for (const TutorialFailureCause cause : causes) names += fmt::format("{}, ", EnumName(cause));
    const int seconds = hasSkipped ? 0 : static_cast<int>(Time::Now() - startedTutorialStepTime);
    Analytics()->LogGameplayTutorialCompleted(FixTutorialIDForAnalytics(drill), seconds,
                                              static_cast<int>(causes.size()), names, hasSkipped);
}

// ---- Leaving

void TutorialController::ShowNarrative(Action onComplete) {
    // While one narrative is up, a second request is dropped together with its callback.
    if (std::exchange(isNarrativeInstantiated, true)) return;
    const auto onTold = [this, onComplete] {
        // Cleared before the callback, so that the callback can itself open a narrative.
        isNarrativeInstantiated = false;
        onComplete();
    };
    GameController::instance->gamePlayUIController->EnableNarrative(midTutorialNarrative, {this, onTold}, true);
}

void TutorialController::SkipTutorial() {
    // A stopped clock stands for the question being on screen, so a second press asks nothing; a
    // clock stopped for another reason blocks it too.
    const bool isAsking = Time::Scale() == 0;
    if (isAsking || !TutorialManager::IsPending()) return;
    Time::SetScale(0);
    // Both answers set the scale back to 1; otherwise play would stay frozen.
    AlertView::ShowPopupWithTwoOptions(
        Translate("skip_tutorial_popup_title"), Translate("skip_tutorial_popup_description"),
        {this, &TutorialController::ConfirmSkip}, [] { Time::SetScale(1); }, Translate("yes_label"),
        Translate("no_label"));
}

void TutorialController::ConfirmSkip() {
    Time::SetScale(1);
    Preferences::SetInt(TutorialManager::TUTORIAL_COMPLETED_PP, 1);
    Preferences::SetInt(HAS_SKIPPED_TUTORIAL_PP, 1);
    for (const Shared<Level>& drill : TutorialManager::instance->TutorialsData()->levels) {
        // This drill and those after it in the enumerators' order are reported as skipped, so that
        // order has to follow the order of play.
        if (drill->tutorialMode >= Mode()) SendAnalyticsEvents(drill->tutorialMode, true);
    }
    OnCurrentTutorialCompleted.Raise();
    gamePlayUIButtons->DisableDashButton();
}

// A first run played to its end gets the narrative and then the game scene. A skipped first run
// goes to the game scene after a pause, and a replay, skipped or not, goes to the menu.
void TutorialController::ShowPostCompleteTutorialNarrative() {
    // Both flags are read before they are cleared below, and isReplaying is handed to Close
    // because the preference is 0 again by then.
    const bool hasSkipped = Preferences::GetInt(HAS_SKIPPED_TUTORIAL_PP) == 1;
    const bool isReplaying = Preferences::GetInt(TutorialManager::IS_REPLAYING_TUTORIAL_PP) == 1;
    TutorialManager::instance->SetCurrentTutorial(0);
    if (!hasSkipped && !isReplaying) return ShowNarrative([] { LoadScene(Constants::SCENE_GAME); });

    Preferences::SetInt(HAS_SKIPPED_TUTORIAL_PP, 0);
    Preferences::SetInt(TutorialManager::IS_REPLAYING_TUTORIAL_PP, 0);
    StartRoutine(Close(isReplaying));
}

Routine TutorialController::Close(bool isReplaying) {
    co_await Seconds(kSecondsBeforeClosing);
    if (isReplaying) {
        LoadScene(Constants::SCENE_MENU, Constants::LOAD_MENU_FROM_TUTORIAL_MATCH);
    } else {
        LoadScene(Constants::SCENE_GAME);
    }
}

// Ends the drill without counting steps or sending a report, and puts a one-line narrative in
// place of the one set.
void TutorialController::CompleteTutorialDebug() {
    Preferences::SetInt(TutorialManager::TUTORIAL_COMPLETED_PP, 1);
    midTutorialNarrative = New<GamePlayNarative>();
    midTutorialNarrative->narrations.push_back({.legendName = "Coach", .narativeText = {"Tutorial Complete!"}});
    OnCurrentTutorialCompleted.Raise();
}

// Numbers start at 1 and positions at 0, so 3 stores position 2. The true marks a debug loss: Fail
// is not called, so no cause is recorded and no banner shown.
void TutorialController::MoveToTutorial(int number) {
    if (number < 1) return;
    OnCurrentTutorialLost.Raise(true);
    TutorialManager::instance->SetCurrentTutorial(number - 1);
}

}  // namespace strivix
