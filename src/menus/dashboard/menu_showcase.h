#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;

/// The stage behind the main menu: the avatar juggles between the stars of the player's team.
class MenuShowcase : public Component {
public:
    void RemoveInstantiatedTeamPlayers();
    /// A star that cannot be shown is skipped, and the next takes its slot.
    void InstantiateSelectedTeamPlayers(const IControllerManager& hub);
    /// While it is set, nobody juggles and all strike a random pose.
    void SetStarBought(bool bought) { _starBought = bought; }

    void Describe(Description& description) override;

private:
    void Juggle();
    void Pose(int animationIndex);
    void InstantiateAndConfigureStarPlayer(const Template& model, size_t index, int animationIndex);

    std::vector<Ref<Object>> menuStarSlots;
    AnimatorKey menuAnimatorController;  ///< For the stars.
    Ref<Animator> menuAvatarAnimator;
    Ref<Animator> menuAvatarBall;  ///< Optional.

    std::vector<Ref<Object>> menuStarPlayers;
    bool _starBought = false;
};

}  // namespace strivix
