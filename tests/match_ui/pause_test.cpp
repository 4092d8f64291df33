/*
 * Opens, answers and closes the pause panel in offline and online matches, and checks the clock,
 * the score and the stored settings afterwards. Offline, the pause stops time; online, the match
 * runs on and quitting counts as a loss. Several tests take the focus away while the match is
 * still opening, when the pause has to be held back until the way is clear. The waits in the
 * helpers let the panel and its question finish moving before the next tap.
 */
#include "app/records/settings_data.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "match/match_test.h"
#include "match_ui/audio/i_audio_controller.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/pause/pause_view.h"
#include "players/game_play_events.h"

namespace strivix {
namespace {

class PauseTest : public MatchTest {
protected:
    void Pause() { Drive("tap PauseButton\nwait 0.6"); }
    void Confirm() { Drive("wait 0.6\ntap TwoOptions/Box/Buttons/Ok\nwait 0.6"); }
    static bool IsPaused() { return bool(Scenes::FindObject("MatchScreen/Pause")); }
    // Searches with Search::All, so that the panel can be reached while it is closed as well;
    // IsPaused leaves that out, as it asks whether the panel is open.
    static PauseView& Panel() { return *Scenes::FindObject("MatchScreen/Pause", Search::All)->Get<PauseView>(); }

    void PauseOnline() {
        StartGame();
        Play();
        // Set before the pause, because the mode decides whether the panel stops time.
        GameController::SetIsPvpBotMode(true);
        Pause();
    }
};

TEST_F(PauseTest, QuittingAnOnlineMatchLosesItAndClosesThePanel) {
    PauseOnline();
    EXPECT_EQ(Time::Scale(), 1);
    Drive("tap QuitMatch");
    Confirm();
    EXPECT_EQ(Score(), std::pair(0, 1));
    EXPECT_EQ(endings, std::vector{false});
    EXPECT_FALSE(IsPaused());
}

TEST_F(PauseTest, AMatchThatEndsBeneathTheQuestionTakesItAwayAndKeepsItsResult) {
    PauseOnline();
    Drive("tap QuitMatch\nwait 0.6");
    Game().ForceWin();
    Drive("until-gone TwoOptions/Box/Buttons/Ok 1");
    EXPECT_FALSE(IsPaused());
    // Exactly one ending may be recorded, the win; the unanswered question to quit must not add a
    // loss to it.
    EXPECT_EQ(endings, std::vector{true});
    EXPECT_EQ(Hub().getSceneController()->GetCurrentSceneName(), "Game");
}

TEST_F(PauseTest, LeavingTheGameBeforeTheMatchScreenOpensPausesOnceItIsOnScreen) {
    StartGame();
    Drive("play-level " + std::to_string(kLevel) + "\nfocus off\nfocus on");
    EXPECT_FALSE(IsPaused());
    Drive("until-way-on");
    EXPECT_TRUE(IsPaused());
    Drive("tap Resume");
    AwaitKickOff();
}

TEST_F(PauseTest, LeavingTheGameWhileTheCoachSpeaksBeforeKickOffPausesOnceTheWordsAreRead) {
    StartGame();
    TheLevel().naratives = New<GamePlayNarative>(GamePlayNarative{
        .narrativeId = 114,
        .narrations = {{.legendName = "narrative.coach", .narativeText = {"career.story.7.1", "career.story.7.2"}}}});
    Drive("play-level " + std::to_string(kLevel) + "\nuntil SkipNarrative\nfocus off\nfocus on\nwait 0.5");
    EXPECT_FALSE(IsPaused());
    // Time must keep running here: a pause applied now would freeze the coach's words before they
    // could be read.
    EXPECT_EQ(Time::Scale(), 1);
    Drive("tap SkipNarrative\nuntil-way-on");
    EXPECT_TRUE(IsPaused());
    Drive("tap Resume");
    AwaitKickOff();
}

// The match screen fades in under the cover of the scene's load, and the cover lifts once it has: a pause opened then
// stopped the fade, and the cover stayed over it for good.
TEST_F(PauseTest, LeavingTheGameAsTheMatchOpensUnderItsCoverPausesOnceTheCoverLifts) {
    StartGame();
    // Seconds after the load is asked for, set closely around the moment when the cover lifts.
    // Each round starts the level anew from the match that the previous round resumed.
    for (const char* moment : {"0.6", "1", "1.1", "1.15", "1.2", "1.3", "1.5"}) {
        Drive("play-level " + std::to_string(kLevel) + "\nwait " + moment + "\nfocus off\nfocus on\nuntil-way-on");
        EXPECT_TRUE(IsPaused()) << moment;
        Drive("tap Resume");
        AwaitKickOff();
    }
}

TEST_F(PauseTest, VolumesAreHeardAtOnceWhileTheMatchStandsStill) {
    StartGame();
    Play();
    Pause();
    EXPECT_EQ(Time::Scale(), 0);
    Drive("tap Effects/Volume");
    // Each tap brings its volume to about a half, and it must take effect although the time scale
    // is 0. The stored copy is read only after the panel has closed.
    EXPECT_NEAR(Hub().getAudioController()->GetSFXVolume(), 0.5f, 0.02f);
    Drive("tap Music/Volume");
    EXPECT_NEAR(Hub().getAudioController()->GetMusicVolume(), 0.5f, 0.02f);
    Drive("tap Resume\nwait 1");
    EXPECT_EQ(Time::Scale(), 1);
    const auto stored = SettingsData::Parse(Provider().GetString(SettingsData::kKey));
    EXPECT_NEAR(stored.musicVolume, 0.5f, 0.02f);
    EXPECT_NEAR(stored.sfxVolume, 0.5f, 0.02f);
}

TEST_F(PauseTest, MirroringTwiceLeavesTheButtonsOnTheScreen) {
    StartGame();
    Play();
    Pause();
    Drive("tap Mirror/Switch/Off");
    Confirm();
    // The controls are laid out a second time with the mirroring already applied. The result must
    // depend on the setting alone: a second flip from the present position would move the dash
    // button to a negative x, off the screen.
    Game().GamePlayUIControl()->InvertControls(false);  // As the match does a second after its start.
    const Ref<Widget> dash = Game().GamePlayUIControl()->Self()->FindDescendant("DashButton")->Get<Widget>();
    EXPECT_GT(dash->AnchoredPosition().x, 0);
}

TEST_F(PauseTest, APanelOpenedByThePauseEventGrowsInAndThenStopsTime) {
    StartGame();
    Play();
    GamePlayEvents::pauseGame.RemoveAll(
        GamePlayUIController::instance);  // A scene whose screen leaves it to the panel.
    Panel().EventSubscribe();
    GamePlayEvents::pauseGame.Raise();
    const Ref<Object> card = Scenes::FindObject("MatchScreen/Pause/Box");
    Drive("wait 0.15");
    EXPECT_TRUE(IsPaused());
    // The lower limit lets the scale dip a little below zero at the start of the growth. After
    // 0.15 s the card must still be short of full size with time running; by 0.4 s it is full and
    // time stands still.
    EXPECT_GT(card->LocalScale().x, -0.2f);
    EXPECT_LT(card->LocalScale().x, 0.9f);
    EXPECT_EQ(Time::Scale(), 1);
    Drive("wait 0.25");
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1);
    EXPECT_EQ(Time::Scale(), 0);
    Drive("tap Resume\nwait 1");
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseTest, APanelOpenedForAnOnlineMatchForgetsTheOfflineMatchItPausedBefore) {
    StartGame();
    Play();
    Pause();
    Drive("tap Resume\nwait 1");
    // The same panel has just served an offline match. If it kept that match, confirming the quit
    // would record a loss there, so the score must stay 0 to 0 with no ending raised.
    Panel().InitializeNetworkPause(&Hub(), {});
    Drive("wait 0.6\ntap QuitMatch");
    Confirm();
    EXPECT_EQ(Score(), std::pair(0, 0));
    EXPECT_TRUE(endings.empty());
    EXPECT_FALSE(IsPaused());
}

}  // namespace
}  // namespace strivix
