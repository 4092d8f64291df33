/*
 * Places the avatar and the models of the player's selected stars on the menu's stage, and clears
 * the stars away again. InstantiateSelectedTeamPlayers picks juggling or shuffled poses by the
 * flag from SetStarBought, then fills the slots in order. It does not remove earlier models, so
 * RemoveInstantiatedTeamPlayers has to run before the stage is filled again.
 */
#include "menus/dashboard/menu_showcase.h"

#include "app/i_controller_manager.h"
#include "app/records/stars.h"
#include "app/utilities/rolls.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "menus/i_dashboard_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr char kPoseParameter[] = "Animation";
// Set on the avatar and the ball together, so that both start the same move.
constexpr char kJuggleTrigger[] = "LittleKicks";
constexpr char kLayer[] = "MenuAvatar";

/// Empty for a star that has left the catalogue, or has no model.
Template ModelOf(int starId, const IControllerManager& hub) {
    const Shared<StarPlayerData> star = hub.getPlayfabDataProvider()->getStarPlayersData()->Find(starId);
    if (!star || star->star3DAllyPlayerKey.empty()) return {};
    return hub.getAddressableController()->getPrefabsData(star->star3DAllyPlayerKey);
}

}  // namespace

ENGINE_COMPONENT(MenuShowcase);

void MenuShowcase::Describe(Description& description) {
    ENGINE_FIELDS(description, menuStarSlots, menuAnimatorController, menuAvatarAnimator, menuAvatarBall);
}

void MenuShowcase::RemoveInstantiatedTeamPlayers() {
    // The exchange empties the field before the first star is destroyed, so no destroyed star
    // stays listed. References that no longer lead to an object are skipped.
    for (const Ref<Object>& star : std::exchange(menuStarPlayers, {})) {
        if (star) star->Destroy();
    }
    for (const Ref<Object>& slot : menuStarSlots) slot->SetActive(false);
}

void MenuShowcase::InstantiateSelectedTeamPlayers(const IControllerManager& hub) {
    std::vector poses{0, 1, 2, 3};  // The avatar's, then one for each slot.
    // A shuffle to 2, 0, 3, 1 gives the avatar pose 2 and the slots poses 0, 3 and 1, so no pose
    // appears twice. Without a purchase the order stays, the slots take 1, 2 and 3, and pose 0 is
    // left over because the avatar juggles.
    if (_starBought) {
        GeneralUtilities::ShuffleArray(poses);
        Pose(poses.front());
    } else {
        Juggle();
    }

    // One of the four poses belongs to the avatar, which leaves three for stars. Five slots would
    // still give room for three, and two slots for two.
    const size_t room = std::min(menuStarSlots.size(), poses.size() - 1);
    size_t slot = 0;
    for (const int starId : hub.getDashboardController()->SelectedStars()) {
        if (slot == room) break;
        if (const Template model = ModelOf(starId, hub)) {
            InstantiateAndConfigureStarPlayer(model, slot, poses[slot + 1]);
            // The slot number also picks the pose, so a skipped star uses up neither.
            ++slot;
        } else {
            XDebug::LogError(fmt::format("starPlayer3DKey for ID {} is empty", starId), Mask::Resources);
        }
    }
}

void MenuShowcase::Juggle() {
    menuAvatarAnimator->SetTrigger(kJuggleTrigger);
    if (!menuAvatarBall) return;
    // Pose may have switched the ball off earlier, so it is switched on before its trigger is set.
    menuAvatarBall->Self()->SetActive(true);
    menuAvatarBall->SetTrigger(kJuggleTrigger);
}

void MenuShowcase::Pose(int animationIndex) {
    menuAvatarAnimator->SetInteger(kPoseParameter, animationIndex);
    if (menuAvatarBall) menuAvatarBall->Self()->SetActive(false);
}

void MenuShowcase::InstantiateAndConfigureStarPlayer(const Template& model, size_t index, int animationIndex) {
    const Ref<Object> star = Instantiate(model, menuStarSlots[index]);
    star->SetLayerOfTree(Layer(kLayer));
    star->SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
    // A model may bring its own body. Without gravity and made kinematic, it is not moved off its
    // slot by the physics.
    if (const Ref<RigidBody> body = star->Get<RigidBody>()) {
        body->SetUsesGravity(false);
        body->SetKinematic(true);
    }
    menuStarSlots[index]->SetActive(true);
    // Listed before the animator is looked for, so that a model without one is destroyed later
    // like the rest.
    menuStarPlayers.push_back(star);

    if (const Ref<Animator> animator = star->GetInChildren<Animator>()) {
        // The graph goes in before the pose, since the parameter belongs to it. Root motion is off
        // so that the clip cannot carry the star away from its slot.
        animator->SetGraph(menuAnimatorController);
        animator->SetInteger(kPoseParameter, animationIndex);
        animator->SetRootMotion(false);
    }
}

}  // namespace strivix
