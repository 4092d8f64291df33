/*
 * Keeps the goal counts, the clock and the extra time label in step with the match by listening to
 * GamePlayEvents while the view is enabled. A goal event updates one count and punches its label,
 * and a time event rewrites the clock with what is left to play. The length of the match comes
 * from the rules that GamePlayUIController holds, or from GameController's timer once the user has
 * bought time.
 */
#include "match_ui/hud/ui_hud_view.h"

#include "app/ui/countdown.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "match/game_controller.h"
#include "match_ui/game_play_ui_controller.h"
#include "players/game_play_events.h"
#include "players/game_timer.h"

namespace strivix {
namespace {

constexpr float kPunchScale = 0.6f;
constexpr float kPunchSeconds = 0.5f;

// Read anew on each call, because the match can replace the rules. Null without a screen, so
// callers check it.
Shared<GamePlayRulesData> Rules() {
    return GamePlayUIController::instance ? GamePlayUIController::instance->gamePlayRulesData : nullptr;
}

float BoughtSeconds() {
    const Ref<GameController> match = GameController::instance;
    return match && match->gameTimer ? match->gameTimer->ExtraTimeByUser() : 0;
}

void ShowGoals(Ref<Label> label, int goals) {
    // An event that repeats the score, such as 0 on a label already showing 0, sets off no punch.
    if (label->Text() == ToText(goals)) return;
    label->SetText(ToText(goals));
    // Back to full size first, as a goal may come while the previous punch still has the label at
    // another scale.
    label->Self()->SetLocalScale(Vec3(1));
    Tweens::PunchScale(label->Self(), Vec3(kPunchScale), kPunchSeconds);
}

}  // namespace

ENGINE_COMPONENT(UiHudView);

void UiHudView::Describe(Description& description) {
    ENGINE_FIELDS(description, playerGoalCount, aiGoalCount, gameTimer, isPvpGame, extraTime);
}

void UiHudView::OnEnable() {
    GamePlayEvents::onPlayerGoal.Add(this, &UiHudView::OnPlayerGoal);
    GamePlayEvents::onAIGoal.Add(this, &UiHudView::OnAIGoal);
    GamePlayEvents::currentGameTime.Add(this, &UiHudView::ReceiveCurrentGameTime);
    GamePlayEvents::onExtraTimeStart.Add(this, &UiHudView::OnExtraTime);
    GamePlayEvents::endGame.Add(this, &UiHudView::OnGameEnded);
}

void UiHudView::OnStart() {
    if (!isPvpGame) ShowWholeTime();
}

// Mirrors OnEnable: an event added there needs its removal here, or a disabled view would still be
// called.
void UiHudView::OnDisable() {
    GamePlayEvents::onPlayerGoal.RemoveAll(this);
    GamePlayEvents::onAIGoal.RemoveAll(this);
    GamePlayEvents::currentGameTime.RemoveAll(this);
    GamePlayEvents::onExtraTimeStart.RemoveAll(this);
    GamePlayEvents::endGame.RemoveAll(this);
}

void UiHudView::OnExtraTime() {
    if (extraTime) extraTime->SetActive(true);
}

// Once the match is over, the result's panel stands over the clock, and the label would say extra time beneath it.
void UiHudView::OnGameEnded(bool) {
    if (extraTime) extraTime->SetActive(false);
}

void UiHudView::OnPlayerGoal(int playerGoals, int) {
    ShowGoals(playerGoalCount, playerGoals);
}

void UiHudView::OnAIGoal(int aiGoals, int) {
    ShowGoals(aiGoalCount, aiGoals);
}

void UiHudView::ShowWholeTime() {
    if (!Rules())
        return XDebug::LogError("Cannot start the timer because gameplay rules data is not found..", Mask::Game);
    ShowTimeLeft(Rules()->totalGameTime);
}

void UiHudView::ShowTimeLeft(int seconds) {
    gameTimer->SetText(Countdown::MinutesSeconds(seconds));
}

void UiHudView::ReceiveCurrentGameTime(float aTime) {
    if (!Rules()) return;
    // Bought seconds take the place of the full time; they are not added to it.
    const float total = BoughtSeconds() > 0 ? BoughtSeconds() : static_cast<float>(Rules()->totalGameTime);
    // Rounded up, so that the clock shows zero only once all the time is played: with 90 seconds
    // in total and 30.4 played, 59.6 are left and 60 is shown.
    gameTimer->SetText(Countdown::MinutesSeconds(CeilToInt(total - aTime)));
}

}  // namespace strivix
