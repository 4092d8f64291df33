#include <set>

#include "app/constants.h"
#include "app/internet_connection_provider.h"
#include "app/records/application_details.h"
#include "app/records/strivix_player.h"
#include "app/review_controller.h"
#include "app/startup_test.h"
#include "app/ui/view_resource.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "platform/backend.h"
#include "platform/services.h"

namespace strivix {
namespace {

using testing::ElementsAre;
using HubTest = StartupTest;

/// The kind of every component that outlasts a scene, as often as it occurs.
std::multiset<std::string> LastingComponents() {
    std::multiset<std::string> kinds;
    for (const Ref<Component>& component :
         SceneManager::Get().PersistentScene().GetAllInChildren<Component>(Search::All)) {
        kinds.insert(component->TypeName());
    }
    return kinds;
}

TEST_F(HubTest, ALogoutKeepsTheControllersAndRenewsTheScreens) {
    Load();
    const Ref<MainApplication> application = MainApplication::GetInstance();
    const Ref<IPlayfabDataProvider> provider = Hub().getPlayfabDataProvider();
    const Ref<ISceneController> scenes = Hub().getSceneController();
    const Ref<ViewResource> screens = Hub().getViewResource();

    Manager().Logout("4");
    ASSERT_TRUE(RunChain());

    EXPECT_THAT(Scenes::FindAll<MainApplication>(Search::All), ElementsAre(application));
    EXPECT_EQ(Scenes::FindAll<InternetConnectionProvider>(Search::All).size(), 1);
    EXPECT_TRUE(provider && provider == Hub().getPlayfabDataProvider());
    EXPECT_TRUE(scenes && scenes == Hub().getSceneController());
    // The old reference reads as null once its screen is destroyed, which shows that the screens
    // were rebuilt and not kept.
    EXPECT_TRUE(!screens && Hub().getViewResource());
    EXPECT_FALSE(Manager().isLoggedOut);
    // One success comes from Load and the other from the chain after the logout.
    EXPECT_EQ(successes, 2);
}

TEST_F(HubTest, StartingOverAfterAFailureOrALogoutLeavesOneOfEachLastingObject) {
    Load();
    const std::multiset<std::string> lasting = LastingComponents();
    for (const char* kind : {"MainApplication", "BootSceneController", "PlayfabDataProvider", "LoadingController",
                             "NotificationsController", "EnvironmentController", "AlertView", "ProfanityController",
                             "AndroidPermissionsProvider", "Ads", "TestAB"}) {
        EXPECT_EQ(lasting.count(kind), 1) << kind;
    }
    // These two belong to their scene; a sum of zero means that neither has slipped into the
    // lasting ones.
    EXPECT_EQ(lasting.count("ViewResource") + lasting.count("BootSceneView"), 0);

    Reload();
    // Comparing the whole collection also catches a duplicate of a kind that is not named above.
    EXPECT_EQ(LastingComponents(), lasting);
    Manager().Logout("");
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(LastingComponents(), lasting);
}

TEST_F(HubTest, AFirstSceneWithoutTheNetworkedSessionOrTheTopPopupsIsReported) {
    Start();
    Json boot = *Content::Document("scenes/Boot.json");
    // A reference into the copied document, so erasing children here changes what is written back
    // below.
    Json::Array& lasting = boot.Find("objects")->EditItems().front().Find("children")->EditItems();
    std::erase_if(lasting, [](const Json& child) {
        return child["name"] == "NetworkController" || child["name"] == "TopPopupController";
    });
    Content::AddFile("scenes/Boot.json", boot.Dump());
    std::vector<std::string> errors;
    const ScopedLogSink sink{[&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
    // The edited scene and the log sink must both be in place by now, because the errors are
    // logged while the first scene is built.
    Boot();
    TakeFaults();

    EXPECT_THAT(errors, testing::IsSupersetOf(
                            {"<color=red>[UI]</color> QVDNetworkController NOT found in ControllerManager.cs",
                             "<color=red>[UI]</color> TopPopupController NOT found in ControllerManager.cs"}));
}

TEST_F(HubTest, KeepsItsOwnCopyOfThePlayerButSharesTheSave) {
    Load();
    const auto player = New<StrivixPlayer>();
    Hub().SetCurrentPlayer(player, /*saveRemote=*/false);

    EXPECT_NE(Hub().getCurrentPlayer(), player);
    // Only the outer record is copied. A change to the game data made through either player is
    // seen by both.
    EXPECT_EQ(Hub().getCurrentPlayer()->gameData, player->gameData);
    EXPECT_EQ(Hub().getCurrentPlayerData(), player->gameData);
}

TEST_F(HubTest, OnlyALinkThatBeginsWithAnOfferNamesAPopup) {
    options.desktop.launchLink = "strivix://open?offer=7";
    Boot();
    // Asks the controller afresh at every call, so each check sees the effect of the latest link.
    const auto offer = [] { return Hub().GetPopupPanelController()->PopupPanelIdFromDeepLink(); };
    EXPECT_EQ(offer(), 7);

    // None of these is accepted, so the 7 from the launch link remains. The offer has to come
    // first, in lower case, with nothing but a number that fits: 4294967296 is two to the power of
    // 32, one more than 32 bits can hold.
    for (const char* query :
         {"", "?offer", "?offer=abc", "?Offer=1", "?offer=12&ref=a", "?ref=a&offer=12", "?offer=4294967296"}) {
        Outside().links.Receive(std::string("strivix://open") + query);
        driver->RunFrames(2);
        EXPECT_EQ(offer(), 7) << query;
    }
    // A space and a plus sign before the number are tolerated, and what follows the second
    // question mark is dropped.
    Outside().links.Receive("strivix://open?offer= +12?more");
    driver->RunFrames(2);
    EXPECT_EQ(offer(), 12);
}

TEST_F(HubTest, TurnsTheScreenToLandscapeAndResizesOnlyOnce) {
    options.screenSize = {1080, 6};
    Start();
    Host& host = World::Current().host;
    host.orientation = Orientation::Portrait;
    Boot();
    EXPECT_EQ(host.orientation, Orientation::LandscapeLeft);

    MainApplication::GetInstance()->Resize();
    // Three quarters of the screen, rounded down: 1080 becomes 810, and 6 becomes 4.5 and then 4.
    // Taking the request out leaves the field empty, so a request from the second Resize would
    // show.
    EXPECT_EQ(std::exchange(host.requestedFullScreenSize, {}), glm::ivec2(810, 4));
    MainApplication::GetInstance()->Resize();
    EXPECT_FALSE(host.requestedFullScreenSize);
}

TEST_F(HubTest, TheBackendClientStopsMeasuringTheFocusOnceTheHubIsBuilt) {
    Start();
    platform::Backend& backend = platform::Get().backend;
    EXPECT_TRUE(backend.CollectsFocusTime());
    Boot();
    EXPECT_FALSE(backend.CollectsFocusTime());
    Drive("wait 1\nfocus off\nwait 5\nfocus on");
    EXPECT_EQ(backend.CollectedFocusSeconds(), 0);

    backend.SetFocusTimeCollection(true);
    // Three seconds before the first loss of focus and one after its return make 4; the five
    // seconds without focus do not count. The tolerance allows for the length of a frame.
    Drive("wait 3\nfocus off\nwait 5\nfocus on\nwait 1\nfocus off");
    EXPECT_NEAR(backend.CollectedFocusSeconds(), 4, 0.1);
}

class SceneRequestTest : public StartupTest {
protected:
    void SetUp() override {
        // Loading comes before the listener is added, so the start-up's own scenes are not heard.
        Load();
        // The scenes are empty, so the number heard after the slash comes from the objects of the
        // request.
        for (const char* path : {"scenes/A.json", "scenes/B.json"}) Content::AddFile(path, R"({"objects": []})");
        Hub().getSceneController()->OnSceneLoaded.Add(
            &listener, [this](const std::string& arguments, const SceneObjects& objects) {
                heard.push_back(fmt::format("{}/{}", arguments, objects.size()));
            });
    }

    std::vector<std::string> heard;
};

TEST_F(SceneRequestTest, TheCallbackAndObjectsOutlastTheLoadButTheArgumentsDoNot) {
    Hub().getSceneController()->LoadScene("A", {&listener, [this] { heard.push_back("callback"); }}, "first", {true});
    Drive("until-scene A");
    // This load bypasses the scene controller, yet the callback runs again and the single object
    // is still handed over; only "first" is gone, which gives "/1". After NullifyCallback the same
    // load yields "/1" alone.
    Scenes::Load("B", LoadMode::Additive);
    driver->RunFrames(2);
    Hub().getSceneController()->NullifyCallback();
    Scenes::Load("B", LoadMode::Additive);
    driver->RunFrames(2);

    EXPECT_THAT(heard, ElementsAre("callback", "first/1", "callback", "/1", "/1"));
}

TEST_F(SceneRequestTest, ALoadRequestedByTheLastOneKeepsItsArguments) {
    // The callback runs before the listeners hear of scene A, so this request is made while the
    // first is still being finished. Its "second" must survive the clearing of "first", and its
    // empty object list replaces the two.
    const Action goOn = [] { Hub().getSceneController()->LoadSceneDirect("B", {}, "second"); };
    Hub().getSceneController()->LoadSceneDirect("A", goOn, "first", {1, 2});
    Drive("until-scene B");

    EXPECT_THAT(heard, ElementsAre("first/2", "second/0"));
}

TEST_F(HubTest, NoEnvironmentShipsABackendSecret) {
    Boot();
    const std::vector<std::string> environments = Content::List("data/environments");
    // Pins the number of files, so that a wrong path or an empty listing cannot let the loop pass
    // without checking anything.
    ASSERT_EQ(environments.size(), 6);
    for (const std::string& path : environments) {
        const auto environment = Content::RecordAt<DevelopmentEnvironmentConfig>(path);
        EXPECT_TRUE(environment && !environment->PlayfabSharedID.empty()) << path;
        EXPECT_EQ(environment->PlayfabSecretKey, "") << path;
    }
}

TEST_F(HubTest, TheStatusFileOffersTheGoogleLogin) {
    Load();
    EXPECT_TRUE(Manager().isGoogleLoginAvailable);
}

TEST_F(HubTest, AMissingStatusFileIsReportedAndHoldsNothingUp) {
    Start();
    // Steered before the start-up so that the request for the file already meets the 404. The
    // chain must still end well, with the failure left in the crash report.
    Drive(R"(steer {"statuses": {"status.txt": 404}})");
    Load();

    EXPECT_FALSE(Manager().isGoogleLoginAvailable);
    EXPECT_THAT(Json(Outside().reports.crashes.Read()).Dump(), testing::HasSubstr("ProtocolError"));
}

TEST_F(HubTest, EveryChangeOfNetworkIsAnnounced) {
    Load();
    const Ref<IInternetConnectionProvider> connection = Hub().getInternetConnectionProvider();
    std::string heard;
    connection->WentOnline.Add(&listener, [&] { heard += "on "; });
    connection->WentOffline.Add(&listener, [&] { heard += "off "; });

    // The device was online already, so this shows that a move from one network to another is
    // announced as well, not just a return from offline.
    Drive(R"(steer {"network": "ReachableViaCarrierDataNetwork"})"
          "\nwait 0.1");
    EXPECT_TRUE(connection->IsOnMobileData() && connection->IsAbleToPingTheWeb());
    Drive("network off\nwait 0.1");
    EXPECT_FALSE(connection->IsOnline() || connection->IsAbleToPingTheWeb());
    EXPECT_EQ(heard, "on off ");
}

TEST_F(HubTest, APreparedReviewServesOnePromptAndThenTheStorePageOpens) {
    Start();
    Drive(R"(steer {"reviewAvailable": true})");
    Load();

    // The first call uses up the prepared review and opens no link. The second finds none ready
    // and opens the store page at once, without waiting for a frame.
    Hub().getReviewController()->LoadReviewPopup();
    driver->RunFrames(2);
    EXPECT_EQ(Outside().links.LastOpened(), "");
    Hub().getReviewController()->LoadReviewPopup();
    EXPECT_EQ(Outside().links.LastOpened(), Constants::APPLICATION_GOOGLE_STORE_LINK);
}

}  // namespace
}  // namespace strivix
