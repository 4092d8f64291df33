#include "main/driver/autoplay.h"

#include <deque>
#include <map>
#include <optional>

#include "app/constants.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "match/ball/ball_controller_v2.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "platform/desktop/key_touches.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_controller_v3.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/match/network_player.h"

namespace strivix {
namespace {

using platform::KeyTouches;

constexpr char kShootOrDash[] = "Space", kPassOrSwitch[] = "X", kBoost[] = "Left Shift", kPowerup[] = "C";

// Seconds.
constexpr float kQuickestReaction = 0.15f, kSlowestReaction = 0.3f, kSlowestStart = 0.8f;
constexpr float kTap = 0.08f, kCharge = 0.6f, kSprint = 1.2f;
constexpr float kPassEvery = 5, kSwitchEvery = 1.5f, kTackleEvery = 1, kSprintEvery = 3, kPowerupEvery = 4;
constexpr float kLongestLead = 0.6f;  ///< By which it runs ahead of a moving ball.

// Metres.
constexpr float kShootingRange = 6.5f, kPowerRange = 10, kLongRange = 12.5f;
constexpr float kPressure = 3, kRoom = 5;
constexpr float kTacklingRange = 2.2f;
constexpr float kWorthASwitch = 3;
constexpr float kFarEnough = 1.5f, kRunUp = 3;  ///< Beyond half the pitch, and the room that it takes to turn.
constexpr float kBoardLine = 6.4f;              ///< Where the ball's centre meets a side board.
constexpr float kBoardBounce = 0.6f;            ///< What is left of the speed across a board after the bounce.
constexpr float kStride = 1;                    ///< What it keeps between itself and the edge of a drill's zone.

// Degrees.
constexpr float kOnTarget = 15, kInTheWay = 45, kSwerve = 50, kUnsteadiness = 6;

constexpr float kFreshStamina = 0.6f;

/// A fair player. It looks at the match a few times a second, and acts only through the stick and the buttons; with
/// a reaction, its thumbs do what it decided only that long after it looked, as a person's would.
class Autoplayer final : public System {
public:
    void Switch(bool on, float seconds, float error) {
        LetGo();
        enabled = on;
        reaction = seconds;
        misjudgement = error;
        random = RandomSource(Random().Bits());
    }

    void Run(Phase phase) override {
        if (phase != Phase::EndOfFrame || !enabled) return;
        DoWhatIsDue();
        if (const auto& online = LiveList<NetworkGameController>::All(); !online.empty()) {
            return PlayOnline(online.front());
        }
        match = GameController::instance;
        if (!match || !match->player || !match->player->hasGameStarted || Time::Scale() == 0) return LetGo();
        if (!IsTimeToLook()) return;
        user = match->player;
        character = user->Self();
        if (match->currentLevel->levelMode == LevelMode::Tutorial) return Train();
        user->HasBall() ? Attack() : Chase();
    }

private:
    bool IsTimeToLook() {
        if (Time::Now() < nextLook) return false;
        nextLook = Time::Now() + random.Range(kQuickestReaction, kSlowestReaction);
        return true;
    }

    /// The same player against a person: it has no mates, and only its own character to go by.
    void PlayOnline(Ref<NetworkGameController> online) {
        const Ref<NetworkPlayer> own = online->getLocalPlayer();
        const Ref<NetworkBall> ball = online->getBall();
        if (!own || !ball || !own->IsPlaying() || !online->currentMyLevelStructure || Time::Scale() == 0) {
            return LetGo();
        }
        if (!IsTimeToLook()) return;
        character = own->Self();
        const Ref<NetworkPlayer> rival = online->getRemotePlayer();
        if (own->HasBall()) {
            const Vec3 toRival = rival && !rival->IsStunned() ? To(rival->Position()) : kUp * kLongRange;
            const bool shot = Advance(To(online->currentMyLevelStructure->Goal->Position()), toRival, false);
            if (!shot && glm::length(toRival) < kPressure) Press(kPowerup, kTap, kPowerupEvery);
            return;
        }
        const float range = glm::length(To(ball->Position()));
        Steer(To(
            ball->getPredictedPositionOfBall(std::min(range / own->m_PlayerData->velocityWithoutBall, kLongestLead))));
        if (rival && rival->HasBall() && range < kTacklingRange && IsFacing(To(ball->Position()), kInTheWay)) {
            Press(kShootOrDash, kTap, kTackleEvery);
        }
    }

    /// Towards the goal, around the rival; true once it shoots, which it does in range and on target.
    bool Advance(Vec3 toGoal, Vec3 toRival, bool fromAfar = false) {
        const float range = glm::length(toGoal), room = glm::length(toRival);
        const bool blocked = room < kPressure && Angle(toRival, toGoal) < kInTheWay;
        Steer(blocked ? AngleAxis(SignedAngle(toGoal, toRival, kUp) > 0 ? -kSwerve : kSwerve, kUp) * toGoal : toGoal);
        if (blocked || !IsFacing(toGoal, kOnTarget)) return false;
        if (range < kShootingRange) return Press(kShootOrDash, kTap), true;
        if (room > kRoom && range < (fromAfar ? kLongRange + kPressure : kPowerRange)) {
            return Press(kShootOrDash, kCharge), true;
        }
        return false;
    }

    void Attack() {
        const Vec3 goal = match->currentPlayerLevelStructure->Goal->Position();
        const Vec3 toGoal = To(goal);
        const LevelMode mode = match->currentLevel->levelMode;
        if (mode == LevelMode::DistanceShoot) return ShootFromAfar(toGoal);
        if (mode == LevelMode::AlternateShootOnly) return ShootOffTheBoards(goal, toGoal);
        const Vec3 toRival =
            match->ai->IsLive() && !match->ai->IsStunned() ? To(match->ai->Position()) : kUp * kLongRange;
        if (Advance(toGoal, toRival)) return;
        const float room = glm::length(toRival);
        const bool blocked = room < kPressure && Angle(toRival, toGoal) < kInTheWay;
        if (blocked && !user->GetAllAllies().empty()) Press(kPassOrSwitch, kTap, kPassEvery);
        if (room < kPressure) Press(kPowerup, kTap, kPowerupEvery);
        Sprint();
    }

    /// Only a power shot from beyond the halfway line counts: it carries the ball back before it turns and shoots.
    void ShootFromAfar(Vec3 toGoal) {
        const float range = glm::length(toGoal), far = match->fieldLength / 2 + kFarEnough;
        if (range < far + kRunUp && !isTurningToShoot) return Steer(-toGoal);
        isTurningToShoot = range >= far;
        Steer(toGoal);
        if (isTurningToShoot && IsFacing(toGoal, kOnTarget)) Press(kShootOrDash, kCharge);
    }

    /// Only a power shot that has hit a wall counts: it aims at the goal's image behind the nearer side board, which
    /// lies further out than the mirror image, since the board takes some of the ball's speed across it.
    void ShootOffTheBoards(Vec3 goal, Vec3 toGoal) {
        const float side = character->Position().z < 0 ? -kBoardLine : kBoardLine;
        const Vec3 toMirror = To({goal.x, goal.y, side + (side - goal.z) / kBoardBounce});
        if (glm::length(toGoal) > kPowerRange) return Steer(toGoal), Sprint();
        Steer(toMirror);
        if (IsFacing(toMirror, kOnTarget)) Press(kShootOrDash, kCharge);
    }

    /// As the drill asks, before it runs out of the zone: it shoots once it faces the goal, with power from afar.
    void ShootFromTheZone() {
        const Vec3 toGoal = To(match->currentPlayerLevelStructure->Goal->Position());
        Steer(toGoal);
        if (IsFacing(toGoal, kOnTarget)) Press(kShootOrDash, glm::length(toGoal) < kShootingRange ? kTap : kCharge);
    }

    void Chase() {
        isTurningToShoot = false;
        const BallControllerV2& ball = *match->ball;
        const float range = glm::length(To(ball.Position()));
        const float lead = std::min(range / user->m_PlayerData->velocityWithoutBall, kLongestLead);
        const Vec3 chased = ball.getPredictedPositionOfBall(lead), kept = WithinTheZone(chased);
        if (kept != chased && glm::length(To(kept)) < kStride) {
            Decide({.stick = Vec2{}});  // It waits at the zone's edge.
        } else {
            Steer(To(kept));
        }

        if (match->ai->HasBall() && range < kTacklingRange && IsFacing(To(ball.Position()), kInTheWay)) {
            return Press(kShootOrDash, kTap, kTackleEvery);
        }
        const Ref<AllyBehaviour> mate = user->getNearestAllyFromBall(ball.Self());
        if (mate && mate->distanceFromBall() + kWorthASwitch < range) Press(kPassOrSwitch, kTap, kSwitchEvery);
        if (range > kRoom) Sprint();
    }

    void Train() {
        const std::vector<Ref<Object>> checkpoints = Scenes::FindAllTagged(Constants::IT_PLAYER_CHECKPOINT_TAG);
        if (!checkpoints.empty()) {
            Steer(To(checkpoints.front()->Position()));
            return Sprint();
        }
        const TutorialMode drill = match->currentLevel->tutorialMode;
        if (drill == TutorialMode::Shoot && user->HasBall()) return ShootFromTheZone();
        if (drill != TutorialMode::Pass) return user->HasBall() ? Attack() : Chase();
        user->HasBall() ? Press(kPassOrSwitch, kTap, kSwitchEvery) : Steer(To(match->ball->Position()));
    }

    void Sprint() {
        if (user->stamina > kFreshStamina) Press(kBoost, kSprint, kSprintEvery);
    }

    /// A drill draws the zone that it must not leave, and it keeps a stride inside. Only drills have zones.
    Vec3 WithinTheZone(Vec3 point) const {
        if (match->currentLevel->levelMode != LevelMode::Tutorial) return point;
        for (const Ref<Object>& zone : Scenes::FindAllTagged(Constants::IT_ALLOWED_MOVEMENT_AREA_TAG)) {
            const Ref<BoxCollider> box = zone->Get<BoxCollider>();
            if (!box || !box->IsEnabled()) continue;
            const Bounds bounds = box->WorldBounds();
            const Vec3 stride(kStride, 0, kStride);
            return glm::clamp(point, bounds.min + stride, bounds.max - stride);
        }
        return point;
    }

    /// Where a point lies from its character, as its eye judges it: off by up to `misjudgement` of the distance, and
    /// by as many radians.
    Vec3 To(Vec3 point) {
        const Vec3 exact = Flat(point - character->Position());
        if (misjudgement <= 0) return exact;
        const float degrees = glm::degrees(misjudgement);
        return AngleAxis(random.Range(-degrees, degrees), kUp) * exact *
               (1 + random.Range(-misjudgement, misjudgement));
    }
    bool IsFacing(Vec3 heading, float degrees) const { return Angle(character->Forward(), heading) < degrees; }

    void Steer(Vec3 heading) {
        const Vec3 push = AngleAxis(random.Range(-kUnsteadiness, kUnsteadiness), kUp) * Normalized(heading);
        Decide({.stick = Vec2{push.x, push.z}});
    }

    /// Holds the key for a while, unless it is down or was pressed within the last `notWithin` seconds.
    void Press(const std::string& key, float seconds, float notWithin = 0) {
        const auto last = pressedAt.find(key);
        if (IsPressing(key) || (last != pressedAt.end() && Time::Now() - last->second < notWithin)) return;
        if (!KeyTouches::CanPress(key)) return;
        pressedAt[key] = Time::Now();
        Decide({.key = key, .seconds = seconds});
    }

    /// What it has decided on, for its thumbs to do when it is due.
    struct Intent {
        float due = 0;
        std::optional<Vec2> stick;
        std::string key;
        float seconds = 0;  ///< How long the key is held.
    };

    void Decide(Intent intent) {
        intent.due = Time::Now() + reaction;
        intents.push_back(std::move(intent));
        if (reaction <= 0) DoWhatIsDue();
    }

    bool IsPressing(const std::string& key) const {
        return heldUntil.contains(key) ||
               std::ranges::any_of(intents, [&](const Intent& each) { return each.key == key; });
    }

    void DoWhatIsDue() {
        std::erase_if(heldUntil, [](const auto& held) {
            if (Time::Now() < held.second) return false;
            KeyTouches::Get().SetKey(held.first, false);
            return true;
        });
        while (!intents.empty() && intents.front().due <= Time::Now()) {
            const Intent intent = std::move(intents.front());
            intents.pop_front();
            if (intent.stick) {
                KeyTouches::Get().SetStick(*intent.stick);
                isSteering = true;
            } else if (KeyTouches::CanPress(intent.key)) {
                KeyTouches::Get().SetKey(intent.key, true);
                heldUntil[intent.key] = Time::Now() + intent.seconds;
            }
        }
    }

    void LetGo() {
        if (std::exchange(isSteering, false)) KeyTouches::Get().ReleaseAll();
        heldUntil.clear();
        intents.clear();
        nextLook = Time::Now() + random.Range(kQuickestReaction, kSlowestStart);
    }

    bool enabled = false;
    float reaction = 0;      ///< Seconds between what it sees and what its thumbs do.
    float misjudgement = 0;  ///< How far its eye may be off, as a share of a distance.
    bool isSteering = false;
    bool isTurningToShoot = false;
    RandomSource random;
    Ref<GameController> match;
    Ref<PlayerControllerV3> user;
    Ref<Object> character;  ///< The one it plays, offline or online.
    // In game time.
    float nextLook = 0;
    std::map<std::string, float> pressedAt, heldUntil;
    std::deque<Intent> intents;  ///< In the order decided, and so in the order due.
};

}  // namespace

void SetAutoplay(bool on, float reaction, float misjudgement) {
    World::Use<Autoplayer>().Switch(on, reaction, misjudgement);
}

}  // namespace strivix
