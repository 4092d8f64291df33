/*
 * Presents a star that has just been paid for, with its card, its model on a stage and a
 * celebration, and then confirms the purchase once. The celebration ends when its time is up, on a
 * press anywhere, on the back button or when the market calls Finish early. All of these go
 * through Finish, where the celebration handle tells whether the purchase is still to be
 * confirmed. Disabling the card clears the stage for the next star.
 */
#include "economy/market/star_purchased_card.h"

#include "app/i_controller_manager.h"
#include "app/ui/ui_helper.h"
#include "economy/club/cards/player_details.h"
#include "economy/market/star_price.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "players/player_base.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr float kBallScale = 1.6f;

}  // namespace

ENGINE_COMPONENT(StarPurchasedCard);

void StarPurchasedCard::Describe(Description& description) {
    ENGINE_FIELDS(description, playerDetails, cardHeaderBG, coinValueText, currencyImg, backBtn, starStage,
                  starPosition, starCustomAnimator, ball, buyParticles, animationTime, _animationTriggers);
}

void StarPurchasedCard::Init(IControllerManager* controllerManager, Shared<StarPlayerData> starPlayerData,
                             std::optional<int> discountedCost) {
    const IControllerManager& hub = *controllerManager;
    playerData = std::move(starPlayerData);
    playerDetails->Show(hub, *playerData);
    playerDetails->CardImage()->SetPicture(RemoteImage(hub, playerData->playerPurchaseCardBGImageKey));
    cardHeaderBG->SetPicture(RemoteImage(hub, playerData->playerPurchaseCardHeaderImageKey));
    ShowStarPrice(hub, *playerData, discountedCost, coinValueText, currencyImg);
    backBtn->SetOnClick({this, &StarPurchasedCard::PressBackButton});

    starStage->SetActive(true);
    // Comes before Celebrate, which needs the animator found here.
    PlaceStar(hub.getAddressableController()->getPrefabsData(playerData->star3DAIKey));
    Celebrate();
    // BuyStar waits a frame before it can finish, so with an animationTime of 0 or more the handle
    // is stored by the time Finish tests it.
    celebration = StartRoutine(BuyStar());
}

void StarPurchasedCard::OnDisable() {
    if (!starStage) return;  // The scene is being unloaded.
    // Removes the model, or the next purchase would place its star on top of this one.
    starPosition->DestroyChildren();
    starStage->SetActive(false);
}

void StarPurchasedCard::PlaceStar(const Template& model) {
    // Forgets the previous star's animator, so that without a model Celebrate does not trigger one
    // that has been destroyed.
    starAnimator = {};
    if (!model) return;
    const Ref<Object> star = Instantiate(model, starPosition);
    for (const Ref<PlayerBase>& footballer : star->GetAll<PlayerBase>())
        footballer->SetEnabled(false);  // It would head for the pitch.
    star->SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
    if (const Ref<RigidBody> body = star->Get<RigidBody>()) {
        // Without gravity and as a kinematic body the model stays where it was placed, moved by
        // its animation and not by physics.
        body->SetUsesGravity(false);
        body->SetKinematic(true);
    }
    starAnimator = star->GetInChildren<Animator>();
    if (starAnimator) starAnimator->SetGraph(starCustomAnimator);
}

void StarPurchasedCard::Celebrate() {
    buyParticles->Clear();
    buyParticles->Play();
    UIHelper::PlaySound(AudioSoundKey::Item_Upgrade);
    UIHelper::PlaySound(AudioSoundKey::Score_Goal);

    // Scaled to nothing rather than deactivated; it reappears below only if it has an animation
    // that goes with the star's.
    ball->Self()->SetLocalScale(Vec3(0));
    if (!starAnimator || _animationTriggers.empty()) return;
    const std::string trigger = GetRandomAnimationTrigger();
    starAnimator->SetTrigger(trigger);
    if (!ball->HasParameter(trigger)) return;
    ball->Self()->SetLocalScale(Vec3(kBallScale));
    ball->SetTrigger(trigger);
}

Routine StarPurchasedCard::BuyStar() {
    for (float elapsed = 0; elapsed <= animationTime; elapsed += Time::Delta()) {
        // Waiting before the first check keeps a press made in the frame the card opened from
        // closing it at once.
        co_await NextFrame();
        if (Input::Get().PointerWentDown()) co_return PressBackButton();
    }
    // When the time runs out, this only confirms; unlike a press, it plays no sound and does not
    // hide the card itself.
    Finish();
}

/// Never the same twice running, if there is a choice.
std::string StarPurchasedCard::GetRandomAnimationTrigger() {
    const int count = static_cast<int>(_animationTriggers.size());
    int index = 0;
    do {
        // The list must not be empty, which Celebrate checks first. With a single trigger the loop
        // ends after one draw, as a different one could never come up.
        index = CosmeticRandom().Range(0, count);
    } while (count > 1 && index == _previousAnimationIndex);
    _previousAnimationIndex = index;
    return _animationTriggers[index];
}

void StarPurchasedCard::Finish() {
    // Makes later calls harmless: the back button and a due re-roll may both call this after the
    // purchase has been confirmed.
    if (!celebration) return;
    // The handle is cleared before the event is raised, so a listener that leads back here does
    // not confirm the purchase a second time.
    std::exchange(celebration, nullptr).Stop();
    OnPurchessPlayerSuccessfull.Raise(playerData->id);
}

void StarPurchasedCard::PressBackButton() {
    // Confirms before hiding the card. If the purchase is already confirmed this does nothing, and
    // the card still closes.
    Finish();
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
    Self()->SetActive(false);
}

}  // namespace strivix
