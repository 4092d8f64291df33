/*
 * Fills the upgrade celebration with its picture and texts, starts the turning background and
 * waits for the continue button.
 */
#include "avatar/screen/avatar_level_up.h"

#include "avatar/screen/avatar_narrative.h"
#include "engine/scene/description.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {
namespace {

constexpr Vec3 kFullTurn{0, 0, 360};
constexpr float kTurnSeconds = 5;

}  // namespace

ENGINE_COMPONENT(AvatarLevelUP);

void AvatarLevelUP::Describe(Description& description) {
    ENGINE_FIELDS(description, icon, levelText, lolcalisationLevelText, tapToContinueText, continueButton, rotationBg);
}

void AvatarLevelUP::Show(const Picture& sprite, int level, const std::string& continueText,
                         const std::string& levelCaption, Action callback) {
    icon->SetPicture(sprite);
    levelText->SetText(std::to_string(level));
    lolcalisationLevelText->SetText(levelCaption);
    tapToContinueText->SetText(continueText);
    // The callback runs before the object is destroyed, so it can still count on the celebration
    // being there.
    continueButton->SetOnClick({this, [this, callback] {
                                    callback();
                                    Self()->Destroy();
                                }});
    // Each loop adds 360 degrees in 5 seconds, or 72 degrees a second; the linear ease keeps the
    // speed even where one loop joins the next.
    Tweens::RotateLocal(rotationBg, kFullTurn, kTurnSeconds, Turn::LocalAdd)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .SetId("rot");
    // Takes down the guidance step on show, which also lets AvatarNarrative log that step.
    AvatarNarrative::OnHideFTUEStep.Raise();
}

}  // namespace strivix
