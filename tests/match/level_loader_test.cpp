/*
 * Loads levels through LevelLoader, first for an event and then for the tutorial, and checks which
 * level is chosen and what it costs the club. The loads share one GameController and its static
 * event data, so the later ones show the tutorial taking precedence over an event that is still
 * set.
 */
#include "match/setup/level_loader.h"

#include "engine/core/preferences.h"
#include "engine/scene/content.h"
#include "match/match_test.h"
#include "match/tutorial/tutorial_controller.h"

namespace strivix {
namespace {

TEST_F(MatchTest, AnEventChargesItsClubsTicketUnlessTheTutorialComesFirst) {
    OverrideTitleData("special_event_data_v2", R"([{"unique_id": "cup", "difficulty": [{"levelID": "cup_easy"}],
        "startTime": "2026-01-01 00:00:00", "endTime": "2027-01-01 00:00:00"}])");
    StartGame();
    // The suffix 2 is the club in teamSelected: level ID cup_easy is read from cup_easy2.json, and
    // the progress is kept under cup2.
    Content::AddFile("data/cup_easy2.json", R"({"levels": [{"levelNo": 1, "sceneName": "China"}]})");
    GameController::teamSelected = 2;
    GameController::_eventdata = New<GameController::GameEventData>("cup", 0, 1);
    const auto progress = Save().GetSpecialEventsPlayerDifficultyDetails("cup2", 0);

    GameController game;
    ASSERT_TRUE(LevelLoader(game).LoadLevelScene());
    EXPECT_EQ(game.currentLevel->sceneName, LevelEnv::China);
    EXPECT_EQ(progress->ticketConsumed, 1);
    EXPECT_FALSE(progress->lastConsumedTime.empty());

    // Only the tutorial's own scene, which holds its controller, can play the drill.
    Preferences::SetInt("IsTutorialCompleted", 0);
    game.tutorialData = New<LevelData>("", std::vector{New<Level>(Level{.levelMode = LevelMode::Tutorial})});
    EXPECT_FALSE(LevelLoader(game).LoadLevelScene());
    const Ref<Object> holder = Object::Create("Tutorial");
    holder->SetActive(false);
    game.tutorialController = holder->Add<TutorialController>();
    ASSERT_TRUE(LevelLoader(game).LoadLevelScene());
    EXPECT_EQ(game.currentLevel->levelMode, LevelMode::Tutorial);
    // Still 1: neither the refused load nor the tutorial's own charges a second ticket.
    EXPECT_EQ(progress->ticketConsumed, 1);
}

}  // namespace
}  // namespace strivix
