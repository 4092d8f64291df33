/*
 * Turns a press into a dash or a power dash by how full an arc is when the finger lifts. The press
 * starts the arc; the release reads and clears it, locks the button and raises the click event,
 * and a routine refills the button's picture before unlocking it.
 */
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "match/data/game_play_button_data.h"
#include "match_ui/controls/game_play_ui_buttons.h"

namespace strivix {

namespace {

constexpr char kPowerDashFill[] = "powerDashFill";
constexpr float kArcForDash = 0.9f;
constexpr float kArcTrackAlpha = 0.683f;

}  // namespace

void GamePlayUIButtons::OnDashPointerDown() {
    dashPointerWasPressedInActiveState = dash->IsInteractable() && hasGameStarted;
    if (!dashPointerWasPressedInActiveState) return;
    Tweens::Fill(dashButtonArcFilledImage, 1, gamePlayButtonData().powerDashRechargeDuration).SetId(kPowerDashFill);
}

// A press begun while the button was locked or before kick-off does not count, even if the dash is
// ready by the release.
void GamePlayUIButtons::OnDashPointerUp() {
    if (dash->IsInteractable() && hasGameStarted && dashPointerWasPressedInActiveState) OnDashClick();
}

void GamePlayUIButtons::OnDashClick() {
    // Must be read before StopDashArc, which empties the arc.
    const bool held = dashButtonArcFilledImage->FillAmount() > kArcForDash;
    StopDashArc();
    SetDashInteractable(false);
    GamePlayEvents::onGamePlayButtonClick.Raise(held ? ButtonType::PowerDash : ButtonType::Dash);
    // The tuning is named after the buttons, and `Dash` is the tackle.
    const GamePlayButtonData& data = gamePlayButtonData();
    co_DashCooling = StartRoutine(DashCooling(held ? data.tackleCoolDownDuration : data.dashCoolDownDuration));
}

Routine GamePlayUIButtons::DashCooling(float duration) {
    co_await FillOver(dashButtonFilledImage, duration);
    SetDashInteractable(true);
}

Routine GamePlayUIButtons::FillOver(Ref<Image> image, float seconds) {
    // With 2 seconds to fill, the image stands at 0.25 after 0.5. A duration of zero skips the
    // loop and fills it at once.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        image->SetFillAmount(elapsed / seconds);
        co_await NextFrame();
    }
    image->SetFillAmount(1);
}

void GamePlayUIButtons::SetDashInteractable(bool status) {
    SetReady(dash, status);
    // SetReady has just given the images under the button one common alpha, so the track's own has
    // to follow it.
    if (status) dashButtonArcFilledImage->Self()->Parent()->Get<Image>()->SetAlpha(kArcTrackAlpha);
}

void GamePlayUIButtons::StopDashArc() {
    // The tween goes first, or it would write its own fill over the zero.
    Tweens::Kill(kPowerDashFill);
    dashButtonArcFilledImage->SetFillAmount(0);
}

void GamePlayUIButtons::ResetDashButton() {
    StopDashArc();
    dashButtonFilledImage->SetFillAmount(1);
}

}  // namespace strivix
