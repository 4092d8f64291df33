#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "match/data/game_play_button_data.h"
#include "match/data/level_data.h"
#include "match_ui/controls/game_play_ui_buttons.h"

namespace strivix {

void GamePlayUIButtons::OnShootPointerDown() {
    if (!CanCharge()) return;
    startTime = Time::Now();
    co_ShootButtonFiller.Stop();
    co_ShootButtonFiller = StartRoutine(ShootButtonFiller());
}

void GamePlayUIButtons::OnShootPointerUp() {
    GamePlayEvents::onShootButtonClick.Raise(ChargedShot());
    shootButtonFilledImage->SetColor({1, 1, 1, 1});
    StopCharging();
}

void GamePlayUIButtons::BallReleased(bool) {
    StopCharging();
}

void GamePlayUIButtons::DisablePowershootMechanism() {
    shootButtonFilledImage->Self()->SetActive(false);
}

bool GamePlayUIButtons::CanCharge() const {
    return shootButtonFilledImage->Self()->IsActiveInScene();
}

void GamePlayUIButtons::StopCharging() {
    co_ShootButtonFiller.Stop();
    shootButtonFilledImage->SetFillAmount(0);
}

ShotType GamePlayUIButtons::ChargedShot() const {
    if (!CanCharge()) return ShotType::NormalShot;
    const float held = Time::Now() - startTime;
    if (superShootEnabled && held > gamePlayButtonData().superShootDuration) return ShotType::SuperShot;
    return held > gamePlayButtonData().powerShootDuration ? ShotType::PowerShot : ShotType::NormalShot;
}

/// The ring fills once for the power shot, and again in another colour for the super shot. Past its last stage it
/// stays as the last frame of that stage left it, a little short of full, and so does the indicator.
Routine GamePlayUIButtons::ShootButtonFiller() {
    const GamePlayButtonData data = gamePlayButtonData();
    shootButtonFilledImage->SetColor(data.powerShootColor);
    while (true) {
        const float held = Time::Now() - startTime;
        if (held < data.powerShootDuration) {
            ShowCharge(held / data.powerShootDuration, data.powerShootColor);
        } else if (superShootEnabled && held < data.superShootDuration) {
            ShowCharge((held - data.powerShootDuration) / (data.superShootDuration - data.powerShootDuration),
                       data.superShootColor);
        }
        co_await NextFrame();
    }
}

void GamePlayUIButtons::ShowCharge(float fill, Color color) {
    shootButtonFilledImage->SetFillAmount(fill);
    shootButtonFilledImage->SetColor(color);
    if (level && level->levelMode != LevelMode::NormalShootOnly) ShowIndicator(1 + fill);
}

/// Stretches the arrow, and turns it and the circle from green to red with the charge.
void GamePlayUIButtons::ShowIndicator(float length) {
    const float charge = Clamp01(shootButtonFilledImage->FillAmount());
    const Color color{charge, 1 - charge, 0, 1};
    if (playerPointArrowParent) playerPointArrowParent->SetLocalScale({1, length, 1});
    if (playerTransformSpriteRenderer) playerTransformSpriteRenderer->SetColor(color);
    if (playerBottomCircleSpriteRenderer) playerBottomCircleSpriteRenderer->SetColor(color);
}

}  // namespace strivix
