#pragma once

#include "app/common.h"
#include "app/records/stars.h"

namespace strivix {

class IControllerManager;
class PlayerDetails;

/// Celebrates a signing with the star in 3D, until the time is up or the player taps.
class StarPurchasedCard : public Component {
public:
    /// The celebration is over. Raised once for each.
    static inline Event<int /*starId*/> OnPurchessPlayerSuccessfull;

    /// Its object must be active.
    void Init(IControllerManager* controllerManager, Shared<StarPlayerData> starPlayerData,
              std::optional<int> discountedCost);
    /// Cuts the celebration short, if there is one.
    void Finish();

    void Describe(Description& description) override;

private:
    void OnDisable() override;

    void PlaceStar(const Template& model);
    void Celebrate();
    Routine BuyStar();
    std::string GetRandomAnimationTrigger();
    void PressBackButton();

    Ref<PlayerDetails> playerDetails;
    Ref<Image> cardHeaderBG;
    Ref<Label> coinValueText;
    Ref<Image> currencyImg;
    Ref<Button> backBtn;
    Ref<Object> starStage;  ///< The star, its ball and the camera that films them.
    Ref<Object> starPosition;
    AnimatorKey starCustomAnimator;
    Ref<Animator> ball;
    Ref<ParticleEmitter> buyParticles;
    float animationTime = 3;  ///< Seconds.
    std::vector<std::string> _animationTriggers;

    Shared<StarPlayerData> playerData;
    Ref<Animator> starAnimator;
    Routine celebration;
    int _previousAnimationIndex = -1;
};

}  // namespace strivix
