#pragma once

#include "app/i_scene_controller.h"
#include "match/ball/ball_controller_v2.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"
#include "services/assets/addressable_controller.h"
#include "services/services_test.h"

namespace strivix {

/// Real matches, on a plain one-against-one level that a test may change before it is played.
class MatchTest : public ServicesTest {
protected:
    static constexpr int kLevel = 2;  ///< At the edge of the returning player's career.

    void StartGame(std::string_view save = "{}") {
        StartLoaded(save);
        Level plain{.levelNo = kLevel, .levelType = LevelType::ONE_VS_ONE};
        plain.mainAI = {.id = -1, .aiData = TheLevel().mainAI.aiData};
        plain.AI_Object = "characters/computer/opponent";
        plain.gamePlayRulesData = New<GamePlayRulesData>(90);
        TheLevel() = plain;
        GamePlayEvents::endGame.Add(kNoOwner, [this](bool isWin) { endings.push_back(isWin); });
    }

    static Level& TheLevel() { return *Hub().getAddressableController()->getLevelData()->Find(kLevel); }
    static GameController& Game() { return *GameController::instance; }
    static std::pair<int, int> Score() { return {Game().currentGame->playerGoals, Game().currentGame->aiGoals}; }
    static Vec3 RivalGoal() { return Game().currentPlayerLevelStructure->Goal->Position(); }
    static Vec3 OwnGoal() { return Game().getAIGoal()->Position(); }

    void AwaitKickOff() { Drive("until-true match /playing == true"); }

    void Play(int levelNo = kLevel) {
        Drive("play-level " + std::to_string(levelNo));
        AwaitKickOff();
    }

    /// Sends the ball into a goal from just outside it. The kick counts as taken `range` metres away.
    void KickInto(Vec3 goal, bool withPower = true, float range = 3, bool offWall = false) {
        BallControllerV2& ball = *Game().ball;
        const Vec3 spot = Game().BallStartTransform->Position();
        const Vec3 inwards = kRight * glm::sign(goal.x - spot.x);
        const auto outside = [&](float metres) { return Vec3(goal.x, spot.y, 1.6f) - inwards * metres; };
        ball.Self()->SetPosition(outside(range));
        ball.Shoot(inwards * 7.0f, !withPower, true);
        if (offWall) ball.SetBallCollidedWithWall(true);
        ball.Self()->SetPosition(outside(2.5f));
        Drive("until-true match /playing == false 1");
    }

    std::vector<bool> endings;  ///< Each `endGame` so far.
};

}  // namespace strivix
