/*
 * Judges a loose ball that enters a goal trigger. OnGoalEntered picks the side by comparing the
 * goal hit with the one the player attacks, then OnPlayerGoal or OnAIGoal ignores the ball,
 * disallows it or raises the score. Award and Disallow both reset the match and close the goals,
 * but of the two only Award raises a goal event and can end the match. ListenToEvents and
 * DisableEvents both need the two goals in place, as they reach the triggers through them.
 */
#include "match/referee/goal_judge.h"

#include "app/localisation/translate.h"
#include "app/localisation_keys.h"
#include "app/ui/tips_view.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/core/preferences.h"
#include "match/ball/ball_controller_v2.h"
#include "match/contests/match_play.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "match/pitch/trigger_broadcast.h"
#include "match/referee/match_analytics.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

constexpr float kStrayPassRange = 1.6f;  // Metres along the pitch.

std::array<Ref<TriggerBroadcast>, 2> GoalsOf(const GameController& game) {
    return {game.LevelStructureForAI_1->Goal->Get<TriggerBroadcast>(),
            game.LevelStructureForAI_2->Goal->Get<TriggerBroadcast>()};
}

}  // namespace

void GoalJudge::ListenToEvents() {
    for (const auto& goal : GoalsOf(game)) goal->OnTrigger_Enter.Add(this, &GoalJudge::OnGoalEntered);
    GamePlayEvents::onAIGoal.Add(this, &GoalJudge::OnAIHasScoredGoal);
}

void GoalJudge::DisableEvents() {
    for (const auto& goal : GoalsOf(game)) goal->OnTrigger_Enter.RemoveAll(this);
    GamePlayEvents::onAIGoal.RemoveAll(this);
}

// A missing goal is logged and skipped, so the other side is still switched.
void GoalJudge::SetGoals(bool enabled) {
    const auto hasGoal = [](const Ref<AI_Level_Structure>& side) { return side && side->Goal; };
    if (!hasGoal(game.currentAILevelStructure))
        XDebug::LogError("[Game Controller] Current AI goal is null", Mask::Game);
    if (!hasGoal(game.LevelStructureForAI_1)) XDebug::LogError("[Game Controller] Level AI goal is null", Mask::Game);
    for (const Ref<AI_Level_Structure>& side : {game.LevelStructureForAI_1, game.LevelStructureForAI_2}) {
        if (!hasGoal(side)) continue;
        if (const auto goal = side->Goal->Get<TriggerBroadcast>()) goal->SetTrigger(enabled);
    }
}

bool GoalJudge::areGoalsActive() const {
    return game.LevelStructureForAI_1->Goal->Get<Collider>()->IsEnabled();
}

void GoalJudge::OnGoalEntered(Ref<Collider> goal, Ref<Collider> other) {
    if (other->Self()->Tag() != "Ball" || game.ball->IsAcquired()) return;
    if (goal->Self() == game.currentPlayerLevelStructure->Goal) {
        OnPlayerGoal();
    } else {
        OnAIGoal();
    }
}

void GoalJudge::OnPlayerGoal() {
    const Level& level = *game.currentLevel;
    StrivixGame& score = *game.currentGame;
    if (level.levelMode == LevelMode::Tutorial) {
        // A drill raises the event with the score unchanged and does not reset the match here.
        // Closing the goals keeps the same ball from being judged twice.
        GamePlayEvents::onPlayerGoal.Raise(score.playerGoals, score.aiGoals);
        return SetGoals(false);
    }
    if (IsStrayPassInto(game.currentPlayerLevelStructure->Goal)) return;

    // Set before the rule is checked, so even a disallowed shot by the player clears the mark of
    // an earlier goal by the computer.
    didAImakeLastGoal = false;
    const bool counts = ShotMeetsLevelRule();
    if (counts) ++score.playerGoals;
    Preferences::SetInt(MatchAnalytics::PLAYER_GOALS_PP, score.playerGoals);
    if (!counts) return Disallow();
    // With a target of 3, the goal that takes the score from 2 to 3 ends the match. In extra time
    // any goal that counts does.
    const bool isTargetReached = level.IsAttackMode() && score.playerGoals >= level.playerStartGoalCountForAttack;
    Award(game.isExtraTimeStarted || isTargetReached);
}

void GoalJudge::OnAIGoal() {
    const Level& level = *game.currentLevel;
    if (IsStrayPassInto(game.currentAILevelStructure->Goal)) return;
    if (level.IsAttackMode() || level.levelNo == 0 || level.levelMode == LevelMode::Tutorial) {
        return Disallow(LocalisationKeys::YOU_HAVE_MADE_SELF_GOAL);
    }
    if (!level.goThroughGoalAccepted && game.player->HasBall()) {
        return Disallow(LocalisationKeys::GO_THROUGH_GOAL_NOT_ALLOWED);
    }
    didAImakeLastGoal = true;
    // Stored as it changes, so that a match abandoned now is still reported with this score.
    Preferences::SetInt(MatchAnalytics::RIVAL_GOALS_PP, ++game.currentGame->aiGoals);
    Award(game.isExtraTimeStarted);
}

void GoalJudge::OnAIHasScoredGoal() {
    game.Play().ResetShotCount();
}

/// A pass from the goal line begins with the ball already in the mouth.
bool GoalJudge::IsStrayPassInto(Ref<Object> goal) const {
    // Such a ball is ignored altogether: no score, no reset, and the goals stay live. With the
    // goal at x = 20, a player passing at x = 18.5 is 1.5 away and the ball is ignored, while at x
    // = 18 it is judged.
    return game.currentLevel->levelType == LevelType::THREE_VS_THREE && game.player->IsPassing() &&
           std::abs(game.player->Position().x - goal->Position().x) <= kStrayPassRange;
}

bool GoalJudge::ShotMeetsLevelRule() const {
    const Level& level = *game.currentLevel;
    const BallControllerV2& ball = *game.ball;
    if (!level.IsAttackMode()) return true;
    // In the shooting modes a shot without power does not count, whatever the further rule.
    // DistanceShoot needs more than half the pitch: at a fieldLength of 40, a shot from 21 away
    // counts and one from exactly 20 does not.
    if (!ball.IsBallShotWithPower()) return false;
    if (level.levelMode == LevelMode::AlternateShootOnly) return ball.WasBallCollidedWithBall();
    if (level.levelMode != LevelMode::DistanceShoot) return true;
    const Vec3 goal = game.currentPlayerLevelStructure->Goal->Position();
    return glm::distance(ball.GetLastShootPosition(), goal) > game.fieldLength / 2;
}

/// Play stays stopped until the match screen's popup has closed. Whatever was waiting to happen in the play that the
/// goal ended, such as the computer's rest after a shot or its check after winning the ball, would otherwise happen
/// after the next kick-off.
void GoalJudge::Award(bool endsMatch) {
    // The clearing comes before the events and animations below, so that what they start survives.
    // EndGame is then passed false, as a second kill would stop the celebration.
    if (endsMatch) {
        XDebug::Log("[Game Controller]: Killing all tweens", Mask::Game);
        Tweens::KillAll();
    } else {
        GeneralUtilities::CancelDelays();
    }
    const StrivixGame& score = *game.currentGame;
    if (didAImakeLastGoal) {
        GamePlayEvents::onAIGoal.Raise(score.aiGoals, score.playerGoals);
        game.SetWinLoseAnimations(game.ai, game.player);
    } else {
        GamePlayEvents::onPlayerGoal.Raise(score.playerGoals, score.aiGoals);
        game.SetWinLoseAnimations(game.player, game.ai);
    }
    game.ResetGame(false, true);
    SetGoals(false);
    if (endsMatch) game.EndGame(false, false);
}

void GoalJudge::Disallow(std::string_view tipKey) {
    game.ResetGame(true, true);
    SetGoals(false);
    if (!tipKey.empty()) TipsView::ShowTip(Translate(tipKey));
}

}  // namespace strivix
