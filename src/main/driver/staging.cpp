/*
 * Sets up match situations directly: it edits the stored settings, writes fields into components
 * of loaded scenes, and moves, pins or equips what takes part in a running match. The functions
 * that act on a match go through one accessor, which turns a missing match into a CommandFailure.
 * Placing on a ring only works out a point and leaves the move to the placing on the pitch.
 */
#include "main/driver/staging.h"

#include "app/constants.h"
#include "app/records/settings_data.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "main/driver/driver.h"
#include "match/ball/ball_controller_v2.h"
#include "match/game_controller.h"
#include "match/tutorial/drills/checkpoints_controller.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

GameController& Match() {
    if (!GameController::instance) throw CommandFailure("no match is running");
    return *GameController::instance;
}

}  // namespace

void StoreSettings(const Json& changes) {
    // The stored settings are read first and written back whole, so that members which the changes
    // do not name keep their values.
    SettingsData settings = SettingsData::Parse(SecurePreferences::GetString(SettingsData::kKey));
    Reader reader;
    ReadValue(changes, settings, reader);
    SecurePreferences::SetString(SettingsData::kKey, ToJsonText(settings));
}

void SetFields(const Json& changes) {
    for (const auto& [path, components] : changes.Members()) {
        const Ref<Object> object = Scenes::FindObject(path, Search::All);
        if (!object) throw CommandFailure(fmt::format("there is no object {}", path));
        // Changes are applied one component at a time, so a failure leaves those before it in
        // place. Of several components of one type, the first is changed.
        for (const auto& [name, fields] : components.Members()) {
            const auto all = object->GetAll<Component>();
            const auto found = std::ranges::find_if(all, [&](const Ref<Component>& component) {
                // typeid needs the object itself, not the Ref, to give the component's actual
                // type.
                const Component& each = *component;
                return NameOfType(typeid(each)) == name;
            });
            if (found == all.end()) throw CommandFailure(fmt::format("{} has no {}", path, name));
            Description description;
            (*found)->Describe(description);
            Reader reader;
            description.Read(fields, reader);
            if (reader.Failed()) throw CommandFailure(fmt::format("{} {}: {}", path, name, reader.Errors().front()));
        }
    }
}

void PlaceOnPitch(std::string_view who, Vec2 point) {
    const GameController& match = Match();
    const Ref<Object> spot = Object::Create("Spot");
    spot->SetPosition({point.x, PlayerBase::kGroundHeight, point.y});
    spot->SetRotation(LookRotation(kRight));
    // Marked for destruction before the branches, so that no return or throw below can leave it in
    // the scene. The code counts on the spot staying usable for the rest of this call.
    spot->Destroy();
    if (who == "user") return match.player->ResetPlayer(spot);
    if (who == "rival") return match.ai->ResetPlayer(spot);
    if (who != "ball") throw CommandFailure(fmt::format("\"{}\" is not ball, user or rival", who));
    if (match.ball->IsAcquired()) throw CommandFailure("somebody has the ball");
    // The ball takes its height from its start position, not from the characters' ground height
    // set above.
    spot->SetPosition({point.x, match.BallStartTransform->Position().y, point.y});
    match.ball->ResetBall(spot);
}

void PlaceOnRing(std::string_view who, float share, float degrees) {
    // Called only for its check, so that a missing match is reported as such and not as a missing
    // ring.
    Match();
    for (const Ref<Object>& checkpoint : Scenes::FindAllTagged(Constants::IT_PLAYER_CHECKPOINT_TAG)) {
        const Ref<CheckpointTrigger> trigger = checkpoint->Get<CheckpointTrigger>();
        const std::optional<GroundRing> ring = trigger ? trigger->DrawnRing() : std::nullopt;
        if (!ring) continue;
        // With a centre at x 10, z 0 and a radius of 4, a share of 0.5 at 90 degrees gives x 10, z
        // 2. A share above 1 lands outside the ring.
        const Vec3 way{std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees))};
        const Vec3 point = ring->centre + way * (ring->radius * share);
        return PlaceOnPitch(who, {point.x, point.z});
    }
    throw CommandFailure("no ring is drawn");
}

void PinOthers(bool pinned) {
    const Ref<Object> user = Match().player->Self();
    for (const Ref<Object>& character : Scenes::FindAllTagged("Player")) {
        // The user's character is passed through as well, with nothing held, which frees it if an
        // earlier call pinned it. The choice is made once, so after the user switches character
        // this must be called again.
        const bool held = pinned && character != user;
        character->Get<RigidBody>()->Freeze({.x = held, .z = held}, Axes::All());
    }
}

void ChoosePowerup(std::string_view name) {
    // Reports a missing match before the name is looked at.
    Match();
    const std::optional<PowerupType> powerup = ParseEnum<PowerupType>(ToUpper(name));
    if (!powerup) throw CommandFailure(fmt::format("\"{}\" is not teleport, shield or goalkeeper", name));
    const Ref<GamePlayUIButtons> controls = Scenes::Find<GamePlayUIButtons>();
    if (!controls) throw CommandFailure("the match shows no controls");
    controls->SwitchPowerup(*powerup);
}

}  // namespace strivix
