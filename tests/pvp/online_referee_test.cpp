// The referee of an online match against a rival that the test plays on the embedded relay: what it accepts from the
// rival, how goals count around the change of ends, and how a match ends.
#include <map>

#include <gmock/gmock.h>

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/utilities/x_debug.h"
#include "avatar/i_avatar_customization_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/json/reader.h"
#include "engine/physics/collider.h"
#include "engine/scene/content.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match/data/player_data.h"
#include "match/pitch/ai_level_structure.h"
#include "platform/network/network_object.h"
#include "platform/network/network_statistics.h"
#include "players/game_play_events.h"
#include "players/game_timer.h"
#include "players/player_base.h"
#include "players/stat_impacts.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_debug.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/match/network_player.h"
#include "pvp/pvp_backend.h"
#include "pvp/pvp_utils.h"
#include "pvp/scripted_rival.h"
#include "pvp/session/pvp_network_player_list.h"
#include "support/game_test.h"

namespace strivix {
namespace {

constexpr const char* kRivalInfo = "Sasha&ES&rivalid1&0";

class OnlineRefereeTest : public GameTest {
protected:
    OnlineRefereeTest() {
        GamePlayEvents::startGame.Add(engine::kNoOwner, [this] { ++kickOffs; });
        GamePlayEvents::endGame.Add(engine::kNoOwner, [this](bool won) { results.push_back(won); });
    }
    ~OnlineRefereeTest() override {
        rival.reset();  // Before the relay, which goes with the game.
        driver.reset();
    }

    /// From the main menu into the search, where the rival joins the session that the game has opened.
    void Search() {
        StartAtMenu(R"({"username": "Robin"})");
        Drive(R"(tap Play
                 until Cards/Online
                 wait 0.5
                 tap Cards/Online
                 until Tickets
                 wait 1
                 touch 1 down 20 400
                 touch 1 up 20 400
                 wait 1
                 tap PlayArea/Play
                 wait 2)");
        rival.emplace(PVPBackend::GetCachedPlayerStat(Constants::PVP_MATCHMAKING_POINTS, 1));
        Drive("wait 1");
    }

    /// The game's own list of names.
    static Ref<PVPNetworkPlayerList> OwnList() {
        for (const Ref<PVPNetworkPlayerList>& list : Scenes::FindAll<PVPNetworkPlayerList>()) {
            if (list->HasAuthority()) return list;
        }
        return {};
    }

    /// The rival signs the game's list and says that it is ready, and the game loads the match.
    void MeetRival() {
        Search();
        const Ref<PVPNetworkPlayerList> own = OwnList();
        ASSERT_TRUE(own);
        const int rivalList = rival->Spawn(QVDNetworkController::kPlayerListTemplate);
        rival->Make(own->GetNetworkObject()->Id(), ScriptedRival::kSetDisplayInfo,
                    {ScriptedRival::kPlayer, kRivalInfo});
        rival->Publish(rivalList, {Json::Array{}, true});
        Drive("until \"Rival found!\" 10\nuntil-scene PVPGame 20\nwait 0.5");
    }

    /// Both characters on the pitch: the countdown runs.
    void SpawnRivalsCharacter() { rival->Spawn(QVDNetworkController::kPlayerTemplate, {8, 0, 0}); }

    void KickOff() {
        MeetRival();
        SpawnRivalsCharacter();
        Drive("until-true match /playing == true 20");
    }

    static Ref<NetworkGameController> Referee() { return Scenes::Find<NetworkGameController>(); }

    static Ref<NetworkPlayer> OwnCharacter() {
        for (const Ref<NetworkPlayer>& each : Scenes::FindAll<NetworkPlayer>()) {
            if (each->IsLocal()) return each;
        }
        return {};
    }

    /// Runs until the match has ended, and says why: the scene may be gone soon after.
    std::string ExitReasonOnceEnded(const Ref<NetworkGameController>& referee) {
        for (int frame = 0; frame < 300 && referee; ++frame) {
            if (referee->HasEnded()) return referee->ExitReason();
            Drive("wait 0.02");
        }
        return "(still playing)";
    }

    bool ShowsText(const std::string& text) {
        const Json screen = driver->Execute("screen");
        for (const Json& label : screen["labels"].Items()) {
            if (label["text"].AsString() == text) return true;
        }
        return false;
    }

    std::optional<ScriptedRival> rival;
    int kickOffs = 0;
    std::vector<bool> results;
};

/// A search started again at once replaces the first: a rival who comes is found once, and nobody reported missing.
TEST_F(OnlineRefereeTest, ASearchStartedAgainReplacesTheFirst) {
    StartAtMenu();
    const Ref<IQVDNetworkController> network = Hub().getQVDNetworkController();
    int notFound = 0, found = 0;
    network->onNoPlayerFound.Add(engine::kNoOwner, [&notFound] { ++notFound; });
    const auto search = [&] { network->ConnectToGame(1, Action(engine::kNoOwner, [&found] { ++found; })); };
    std::vector<std::string> errors;
    const ScopedLogSink sink{[&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
        fprintf(stderr, "LINE %s\n", std::string(line).c_str());
    }};
    search();
    Drive("wait 0.5");
    search();
    Drive("wait 2");
    rival.emplace(1);
    Drive("wait 15");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(notFound, 0);
    EXPECT_THAT(errors, testing::IsEmpty());
    network->onNoPlayerFound.Clear();
}

// A rival waits, says hello and nothing more once the game has joined its match: it counts as no rival, and the
// computer steps in when it would have had nobody come.
TEST_F(OnlineRefereeTest, ARivalWhoSaysNothingToTheGameCountsAsNoRival) {
    StartAtMenu(R"({"username": "Robin"})");
    Drive(
        "tap Play\nuntil Cards/Online\nwait 0.5\ntap Cards/Online\nuntil Tickets\nwait 1\n"
        "touch 1 down 20 400\ntouch 1 up 20 400\nwait 1");
    rival.emplace(PVPBackend::GetCachedPlayerStat(Constants::PVP_MATCHMAKING_POINTS, 1));
    Drive("tap PlayArea/Play\nwait 2");
    const Ref<IQVDNetworkController> network = Hub().getQVDNetworkController();
    EXPECT_TRUE(!network->isNetworkRunnerNull() && network->getNetworkRunner()->PlayerCount() == 2)
        << "the game is in the rival's match";

    // A search that nobody joins gives way to the computer 1 + 10 s after it starts, which shows its rival 2.85 s.
    Drive("until-scene BotGame 13");
}

TEST_F(OnlineRefereeTest, ARivalCanSignOnlyItsOwnName) {
    Search();
    const Ref<PVPNetworkPlayerList> own = OwnList();
    ASSERT_TRUE(own);
    const int list = own->GetNetworkObject()->Id();
    rival->Make(list, ScriptedRival::kSetDisplayInfo, {1, "Impostor&ES&rivalid1&0"});
    rival->Make(list, ScriptedRival::kSetDisplayInfo, {ScriptedRival::kPlayer, kRivalInfo});
    Drive("wait 0.5");

    const std::map<int, std::string> names = own->GetPlayersDisplayInfo();
    EXPECT_EQ(names.at(1), PVPUtils::GetPlayerDisplayInfo());
    EXPECT_EQ(names.at(ScriptedRival::kPlayer), kRivalInfo);
}

/// The characters' and the ball's log lines name the player whose state of them counts, with a star on this peer's.
TEST_F(OnlineRefereeTest, TheDebugLabelsNameThePlayerWhoseStateCounts) {
    KickOff();
    EXPECT_EQ(PVPUtils::GetDebugNetMode(Ref<platform::NetworkObject>()), "NO OBJECT");
    EXPECT_EQ(PVPUtils::GetDebugNetMode(7), "\?\?\?(7)");
    std::map<bool, Ref<NetworkPlayer>> characters;  ///< By whether this peer has them.
    for (const Ref<NetworkPlayer>& each : Scenes::FindAll<NetworkPlayer>()) characters[each->IsLocal()] = each;
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[true]->GetDebugTag(),
              "<color=#ffffaa>[ " + characters[true]->Self()->Name() + " (<color=#aaaaff>MASTER</color>*)]</color> ");
    EXPECT_EQ(characters[false]->GetDebugTag(),
              "<color=#aaaaaa>[ " + characters[false]->Self()->Name() + " (<color=#aaffaa>SLAVE</color>)]</color> ");
    const Ref<NetworkBall> ball = Scenes::Find<NetworkBall>();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->GetDebugTag(), ball->HasAuthority()
                                       ? "<color=#aaaaff>[OWNED BY <color=#aaaaff>MASTER</color>*]</color> "
                                       : "<color=#aaaaff>[OWNED BY <color=#aaffaa>SLAVE</color>]</color> ");
}

/// A goal counts for whoever attacked that goal when play last started, even when it arrives after this peer's own
/// change of ends.
TEST_F(OnlineRefereeTest, GoalsCountForTheSidesInForceWhenPlayLastStarted) {
    KickOff();
    const Ref<NetworkGameController> referee = Referee();
    const std::string attacked = referee->currentMyLevelStructure->Goal->Name();
    const std::string defended = referee->currentOpponentLevelStructure->Goal->Name();
    ASSERT_NE(attacked, defended);
    const int ball = referee->getBall()->GetNetworkObject()->Id();
    const Vec3 spot = referee->getBall()->Position();  // Where it was spawned, and is put back.

    Drive("until-true match /half == 2 200");
    ASSERT_EQ(referee->currentMyLevelStructure->Goal->Name(), defended) << "the ends have not changed";
    rival->Make(ball, ScriptedRival::kGoal, {attacked});
    Drive("wait 0.2");
    EXPECT_EQ(referee->currentGame->playerGoals, 1);
    EXPECT_EQ(referee->currentGame->aiGoals, 0);
    rival->Make(ball, ScriptedRival::kGoal, {defended});
    Drive("wait 0.2");
    EXPECT_EQ(referee->currentGame->playerGoals, 1);
    EXPECT_EQ(referee->currentGame->aiGoals, 1);

    // Play resumes after the faded reset, with the ball solid again on its spot.
    Drive("until-true match /playing == true 30");
    EXPECT_LT(glm::distance(referee->getBall()->Position(), spot), 0.5f);
    const std::vector<Ref<Collider>> colliders = referee->getBall()->Self()->GetAll<Collider>();
    EXPECT_TRUE(
        std::ranges::any_of(colliders, [](const auto& each) { return !each->IsTrigger() && each->IsEnabled(); }));
}

/// The rival's copy of the same template is never tuned here, so it shows where the own character started.
TEST_F(OnlineRefereeTest, TheOutfitRaisesTheOwnCharacterAsMuchAsOffline) {
    KickOff();
    const Ref<NetworkGameController> referee = Referee();
    const Ref<IAvatarCustomizationController> avatar = Hub().getAvatarCustomizationController();
    const StatImpacts impacts{avatar->DashImpact(), avatar->ShootImpact(), avatar->SpeedImpact()};
    ASSERT_GT(impacts.dash * impacts.shoot * impacts.speed, 0) << "the outfit raises nothing";

    PlayerData once;
    once.UpdateData(*referee->getRemotePlayer()->m_PlayerData);
    impacts.Raise(once);
    const PlayerData& tuned = *referee->getLocalPlayer()->m_PlayerData;
    EXPECT_FLOAT_EQ(tuned.dashRange, once.dashRange);
    EXPECT_FLOAT_EQ(tuned.normalShootSpeed, once.normalShootSpeed);
    EXPECT_FLOAT_EQ(tuned.velocityWithoutBall, once.velocityWithoutBall);
}

TEST_F(OnlineRefereeTest, AMoveWithoutItsStickOrItsArrowSaysWhatIsMissing) {
    KickOff();
    const Ref<NetworkPlayer> me = OwnCharacter();
    ASSERT_TRUE(me);
    XDebug::AddMask(Mask::PvP);
    std::vector<std::string> lines;
    const ScopedLogSink sink{[&lines](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) lines.emplace_back(line);
    }};
    const auto logged = [&lines](std::string_view text) {
        return std::ranges::any_of(lines,
                                   [text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    me->ChangePlayerState(PlayerState::RUNNING);  // With the stick let go.
    Drive("wait 0.1");
    EXPECT_TRUE(logged("state is not pressed and player state is Dribble, problem with code. This should not happen"));
    EXPECT_EQ(me->State(), PlayerState::IDLE);

    EXPECT_FALSE(logged("Arrow or Joystick not found"));
    Scenes::FindObject("PlayerShadow/Arrow")->Destroy();
    Drive("key Right down\nwait 0.2\nkey Right up");
    EXPECT_TRUE(logged("Arrow or Joystick not found. Can't update direction"));
}

TEST_F(OnlineRefereeTest, ACharacterWithNothingToDressItWithSaysSoAsItIsSpawned) {
    MeetRival();
    // The rival's character comes without its outfit.
    const std::string path = "templates/" + std::string(QVDNetworkController::kPlayerTemplate) + ".json";
    Json bare = *Content::Document(path);
    bare.Take("ConfigureCharacter");
    Content::AddFile(path, bare.Dump());
    XDebug::AddMask(Mask::PvP);
    std::vector<std::string> errors;
    const ScopedLogSink sink{[&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
    SpawnRivalsCharacter();
    Drive("wait 0.5");
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("ConfigureCharacter not found")));
}

TEST_F(OnlineRefereeTest, AMatchEndsOnceWhateverEndsItAgain) {
    KickOff();
    const Ref<NetworkGameController> referee = Referee();
    rival->Leave();
    Drive("wait 0.5");
    ASSERT_TRUE(referee->HasEnded());
    EXPECT_EQ(referee->ExitReason(), "RivalExit");

    referee->EndGame(false);
    referee->ForceLose("Quit");
    referee->ForceWin("Watchdog");
    EXPECT_EQ(referee->ExitReason(), "RivalExit");
    EXPECT_THAT(results, testing::ElementsAre(true));
    Drive("until-scene PVPMenu 30");
    EXPECT_THAT(results, testing::ElementsAre(true));
}

/// Ended during the countdown, late enough that the watchdog would speak while the result is up, the match neither
/// kicks off afterwards nor shows the watchdog's alert.
TEST_F(OnlineRefereeTest, AnEndingDuringTheCountdownIsTheLastWord) {
    MeetRival();
    Drive("wait 7.5");
    SpawnRivalsCharacter();
    Drive("wait 1");
    const Ref<NetworkGameController> referee = Referee();
    rival->Leave();
    EXPECT_EQ(ExitReasonOnceEnded(referee), "RivalExit");
    EXPECT_THAT(results, testing::ElementsAre(true));

    int secondsOnTheResult = 0;
    for (int second = 0; second < Constants::PVP_WATCHDOG_TIMEOUT; ++second) {
        Drive("wait 1");
        EXPECT_FALSE(ShowsText("Error")) << second << " s after the end";
        if (!referee) continue;
        ++secondsOnTheResult;
        EXPECT_EQ(referee->gameTimer->GetTimePos(), 0) << "the clock started " << second << " s after the end";
    }
    EXPECT_GE(secondsOnTheResult, 4);  // Past the kick-off and the watchdog's time, had they still been due.
    EXPECT_EQ(kickOffs, 0);
    EXPECT_THAT(results, testing::ElementsAre(true));
}

/// Without a scoreboard a rival's leaving has no result to force: the game leaves the match quietly.
TEST_F(OnlineRefereeTest, ARivalWhoLeavesBeforeTheSetUpEndsNothingButTheMatch) {
    MeetRival();
    const Ref<NetworkGameController> referee = Referee();
    rival->Leave();
    EXPECT_EQ(ExitReasonOnceEnded(referee), "RivalExit");
    Drive("until-scene PVPMenu 30");
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(kickOffs, 0);
}

/// A rival who turns up after the watchdog has spoken changes nothing: its button leaves without a result.
TEST_F(OnlineRefereeTest, TheWatchdogsButtonLeavesWithoutAResult) {
    MeetRival();
    const Ref<NetworkGameController> referee = Referee();
    Drive("until \"Error\" 15");
    SpawnRivalsCharacter();
    Drive("wait 1\ntap OneOption/Box/Buttons/Ok");
    EXPECT_EQ(ExitReasonOnceEnded(referee), "Watchdog");
    Drive("until-scene PVPMenu 30");
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(kickOffs, 0);
}

/// The developer's overlay, switched on, adds the networking layer's statistics panel to the session once.
TEST_F(OnlineRefereeTest, TheDebugButtonAddsTheStatisticsPanelOnce) {
    KickOff();
    const Ref<Object> overlay = Scenes::FindObject("NetworkDebug", Search::All);
    ASSERT_TRUE(overlay);
    overlay->SetActive(true);
    const Ref<NetworkDebug> debug = overlay->Get<NetworkDebug>();
    debug->OnClick();
    debug->OnClick();
    Drive("wait 0.5");
    const std::vector<Ref<platform::NetworkStatistics>> added = Scenes::FindAll<platform::NetworkStatistics>();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->Self(), Referee()->runner()->Self());
    EXPECT_THAT(added[0]->Text(), testing::HasSubstr("Master of 2 players"));
    EXPECT_TRUE(ShowsText(added[0]->Text()));
}

/// A character whose kick comes only after its shot clip has played out: once the ball is away it is free again, since
/// no follow-through is left to wait for.
TEST_F(OnlineRefereeTest, AShotLongerThanItsClipEndsWithTheKick) {
    KickOff();
    const Ref<NetworkPlayer> me = OwnCharacter();
    ASSERT_TRUE(me);
    const Ref<Animator> animator = me->Self()->GetInChildren<Animator>();
    ASSERT_TRUE(animator);

    // The kick's frame lies a second past the end of the shot clip, and past whatever the character plays after it.
    constexpr float kWindUp = 4;
    Description fields;
    me->Describe(fields);
    Reader reader;
    fields.Read(Json(Json::Object{{"m_ShootEventSample", kWindUp * PlayerBase::kFramesPerSecond}}), reader);
    ASSERT_FALSE(reader.Failed());

    me->RPC_AcquireBall();
    Drive("wait 0.2");
    ASSERT_TRUE(me->HasBall());
    me->Shoot(ShotType::NormalShot);
    Drive("wait 0.1");
    ASSERT_TRUE(me->IsShooting());
    ASSERT_LT(animator->StateLength(), kWindUp - 1) << "the clip is not shorter than the wind-up";

    Drive("wait " + ToText(kWindUp));
    EXPECT_FALSE(me->HasBall()) << "the ball was not kicked";
    EXPECT_LE(animator->StateLength(), kWindUp);
    EXPECT_EQ(me->State(), PlayerState::IDLE);

    // Free again: it may take the ball once more.
    me->RPC_AcquireBall();
    Drive("wait 0.2");
    EXPECT_TRUE(me->HasBall());
}

}  // namespace
}  // namespace strivix
