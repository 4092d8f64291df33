/*
 * Drives the loading chain from the first scene to its outcome and checks the decisions on the
 * way: updates, consent, title data, career resets, the location question and the loading screen
 * itself. Tests publish title data or set a save before Boot or Load, then compare the counts of
 * successes and failures, which add up over the repeated start-ups of a test. The version and
 * policy tests also feed the controllers directly, without another start-up.
 */
#include "app/constants.h"
#include "app/i_policy_controller.h"
#include "app/i_version_controller.h"
#include "app/loading_controller.h"
#include "app/records/policies.h"
#include "app/records/strivix_player.h"
#include "app/startup_test.h"
#include "app/ui/alert_view.h"
#include "app/utilities/date_rules.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "platform/device.h"
#include "platform/services.h"
#include "services/screens/loading_view.h"

namespace strivix {
namespace {

using testing::ElementsAre;
using LoadingTest = StartupTest;

// Builds the application details for Android. Doubled braces are fmt's way of writing a single
// one, so only the two plain pairs are filled in.
std::string Versions(std::string_view latest, std::string_view oldestAllowed) {
    return fmt::format(R"({{"android": {{"versionName": "{}", "forceUpdateVersion": "{}"}}}})", latest, oldestAllowed);
}

// The English entry has a version of its own and the Spanish one only a text, so a version found
// on the Spanish policy must come from the top level.
std::string Policy(std::string_view privacy, std::string_view terms) {
    return fmt::format(R"({{"privacyVersion": "{}", "tycVersion": "{}",
        "policies_en": [{{"policyVersion": "3,0", "policyText": "English"}}], "policies_es": [{{"policyText": "Español"}}]}})",
                       privacy, terms);
}

TEST_F(LoadingTest, AnUpdateIsOfferedOnlyForAHigherVersionName) {
    Boot();
    const Ref<IVersionController> versions = Hub().getVersionController();
    const std::string installed = versions->GetCurrentAppVersion();
    const struct {
        std::string latest, oldestAllowed;
        // The two answers are independent: a version can be forced without being on offer, as in
        // the third case.
        bool available, forced;
    } cases[] = {
        {"99.0", "0.1", true, false},
        {"99.0", installed + ".0", true, true},
        {installed, "99.0", false, true},
        {installed.substr(0, installed.rfind('.')), installed, false, false},
    };
    for (const auto& test : cases) {
        versions->SetCurrentVersionDetails(Versions(test.latest, test.oldestAllowed));
        // Reset in every round, so a value left over from the case before cannot pass for an
        // answer.
        bool forced = false;
        EXPECT_EQ(versions->isLatestUpdateAvailable(forced), test.available) << test.latest;
        EXPECT_EQ(forced, test.forced) << test.latest;
    }
}

TEST_F(LoadingTest, AnOptionalUpdateCanBeDeclined) {
    Publish("application_details", Versions("99.0", "0.1"));
    Boot();
    Drive("until \"Update available\"\ncheck-texts\ntap \"Cancel\"");

    EXPECT_TRUE(RunChain());
}

TEST_F(LoadingTest, AForcedUpdateLeadsToTheStoreAndBackToTheSamePrompt) {
    Publish("application_details", Versions("99.0", "98.0"));
    Publish("links", R"({"googlePlayStore": "https://store.example/strivix"})");
    Boot();
    Drive(R"(until "Update available"
             expect screen /controls size 1
             tap "OK"
             until-scene Boot
             until "Update available")");

    EXPECT_EQ(Outside().links.LastOpened(), "https://store.example/strivix");
    // The chain never reached an end: the player is held at the prompt, which counts as neither a
    // success nor a failure.
    EXPECT_EQ(successes + failures, 0);
}

TEST_F(LoadingTest, WithoutAPublishedStorePageAnUpdateOpensTheGamesOwn) {
    Publish("application_details", Versions("99.0", "98.0"));
    Publish("links", R"({"googlePlayStore": ""})");
    Boot();
    Drive("until \"Update available\"\ntap \"OK\"\nuntil-scene Boot");

    EXPECT_EQ(Outside().links.LastOpened(), Constants::APPLICATION_GOOGLE_STORE_LINK);
}

TEST_F(LoadingTest, TitleDataThatParsesButCannotBeUsedFailsOnce) {
    Boot();
    const std::pair<std::string, std::string> cases[] = {
        {"application_details", "{}"},
        {"application_details", Versions("soon", "1.0")},
        {"application_details", Versions("1.0", "")},
        {"policy_v2", R"({"privacyVersion": "1.0", "tycVersion": "1.0", "policies_en": []})"},
    };
    for (const auto& [key, json] : cases) {
        // Restores usable details first. Otherwise the broken ones of the previous case would make
        // the policy case fail for the wrong reason.
        Publish("application_details", Versions("0.1", "0.1"));
        Publish(key, json);
        EXPECT_FALSE(RunChain()) << json;
        Drive("tap \"OK\"");
        // Reading and clearing the count in one step lets each case demand exactly one failure.
        EXPECT_EQ(std::exchange(failures, 0), 1) << json;
    }
}

TEST_F(LoadingTest, LosingTheNetworkOnAnyFrameEndsTheChainOneWayOrTheOther) {
    Load();
    // Each round cuts the network one frame later than the one before, and the sweep ends once a
    // chain succeeds. The count is 1 at the start because of Load.
    for (int frames = 0; successes == 1; ++frames) {
        Hub().getSceneController()->LoadScene("Boot");
        const Shared<StrivixPlayer> before = Hub().getCurrentPlayer();
        // A different player object tells that the new login is done, so the frames are counted
        // from there.
        ASSERT_TRUE(driver->RunUntil([&] { return Hub().getCurrentPlayer() != before; }, 5)) << "no login";
        driver->RunFrames(frames);
        // The chain finished before the cut, so no later frame is left to try.
        if (successes > 1) break;

        Outside().SetOnline(false);
        const int failuresBefore = failures;
        // A chain that does not succeed must report that exactly once, neither silently nor twice.
        // If it succeeds despite the cut, the loop condition ends the sweep.
        if (!RunChain()) ASSERT_EQ(failures, failuresBefore + 1) << "offline after " << frames << " frames";
        Outside().SetOnline(true);
        AlertView::DismissPopups();
    }
    // Guards against an empty sweep: at least six cuts must really have hit the chain.
    EXPECT_GT(failures, 5);
}

TEST_F(LoadingTest, ConsentIsAskedForWhicheverDocumentIsNewer) {
    Load();
    using enum PolicyShowType;
    // A comma separates like a point, and the parts are compared as whole numbers: 1.10 is newer
    // than 1.9, though as a decimal it would be smaller. Texts that are no versions, such as
    // "new", ask for nothing.
    const struct {
        const char *acceptedPrivacy, *acceptedTerms, *latestPrivacy, *latestTerms;
        PolicyShowType expected;
    } cases[] = {
        {"", "", "1.0", "1.0", FIRST_TIME},
        {"1.0", "1.0", "1.0", "1.0", NO_SHOW},
        {"1.0", "1.0", "1,1", "1.0", PRIVACY_UPDATED},
        {"1,1", "1,0", "1,1", "1,0", NO_SHOW},
        {"1.0", "", "1.0", "1.0", TYC_UPDATED},
        {"1.9", "1.9", "1.10", "2.0", TYC_AND_PRIVACY_UPDATED},
        {"3.0", "2.0", "9.0", "", TYC_UPDATED},
        {"1.0", "1.0", "new", "new", NO_SHOW},
    };
    const Ref<IPolicyController> policy = Hub().getPolicyController();
    for (const auto& test : cases) {
        ASSERT_TRUE(policy->SetPolicyData(Policy(test.latestPrivacy, test.latestTerms)));
        // Replaces the whole record of accepted versions, so no case inherits what an earlier one
        // accepted.
        policy->SetPolicyAccepted(
            New<PlayerPolicyDetails>(test.acceptedPrivacy, test.acceptedTerms, std::vector<bool>()));
        EXPECT_EQ(policy->MustShowPlayerRequiresConsent(), test.expected)
            << test.acceptedPrivacy << " " << test.latestPrivacy;
    }
}

TEST_F(LoadingTest, TheSaveRemembersEveryVersionEverAccepted) {
    Load();
    const Ref<IPolicyController> policy = Hub().getPolicyController();
    // Starts from the details of a fresh save, so the lists below hold only what this test
    // accepts.
    policy->SetPolicyAccepted(StrivixPlayerData().policyDetails);
    policy->SetPolicyAccepted("1.0", "1.0", {true});
    policy->SetPolicyAccepted("2.0", "1.0", {true, false});

    const Shared<PlayerPolicyDetails> stored = Hub().getCurrentPlayerData()->policyDetails;
    EXPECT_THAT(stored->acceptedPolicies, ElementsAre("1.0", "2.0"));
    // The terms were accepted twice in the same version, which is listed once.
    EXPECT_THAT(stored->acceptedTyCPolicies, ElementsAre("1.0"));
    // Only the newest set of answers is returned; the two sets are not merged.
    EXPECT_THAT(policy->GetLatestConsents(), ElementsAre(true, false));
}

TEST_F(LoadingTest, APolicyThatLacksALanguageFallsBackToEnglish) {
    options.desktop.locale = "es-ES";
    Load();
    const Ref<IPolicyController> policy = Hub().getPolicyController();
    policy->SetPolicyData(Policy("4.0", "5.0"));

    EXPECT_EQ(policy->GetLatestPrivacyPolicy("en-us")->policyText, "Español");
    // The Spanish entry has no version for the terms, so this 5.0 is taken from the top of the
    // document.
    EXPECT_EQ(policy->GetLatestPrivacyPolicy()->policyTycVersion, "5.0");
    // There is no French list, so the English text is served, and the gap is reported rather than
    // hidden.
    EXPECT_EQ(policy->GetPolicy("", "fr-fr")->policyText, "English");
    EXPECT_THAT(Json(Outside().reports.crashes.Read()).Dump(), testing::HasSubstr("policy issue"));
}

TEST_F(LoadingTest, TitleDataTeachesTheDateRulesFurtherPatterns) {
    Publish("acceptedTimeFormats", R"({"formats": ["dd/MM/yyyy HH:mm:ss"]})");
    Load();

    // The thirteenth cannot be a month, so the text is readable only with the published day-first
    // pattern.
    EXPECT_EQ(GeneralUtilities::ConvertToDateTime("13/03/2024 07:08:09"), DateTime(2024, 3, 13, 7, 8, 9));
}

TEST_F(LoadingTest, ACareerResetWithoutCompensationHappensOnlyOnce) {
    Publish("game_data", R"({"segmentToClearData": "all_players"})");
    options.save = Json::Parse(R"({"gameData": {"currentLevel": 9, "hasReceivedLevelResetReward": false}})");
    Load();
    EXPECT_EQ(Hub().getCurrentPlayerData()->currentLevel, 1);

    Hub().getCurrentPlayerData()->currentLevel = 4;
    // The new level has to reach the remote save, since the reload takes the career from there. A
    // second reset would show as 1 instead of 4.
    Hub().SetCurrentPlayer(Hub().getCurrentPlayer(), /*saveRemote=*/true);
    Reload();
    EXPECT_EQ(Hub().getCurrentPlayerData()->currentLevel, 4);
}

TEST_F(LoadingTest, ACareerOutsideTheSegmentIsLeftAlone) {
    Publish("game_data", R"({"segmentToClearData": "testers"})");
    options.save = Json::Parse(R"({"gameData": {"currentLevel": 9, "hasReceivedLevelResetReward": false}})");
    Load();

    // The save differs from the one above in nothing; only the segment keeps the level at 9.
    EXPECT_EQ(Hub().getCurrentPlayerData()->currentLevel, 9);
}

TEST_F(LoadingTest, WaitsForTheAnswerAboutTheLocationAndAcceptsARefusal) {
    Publish("game_data",
            R"({"locationData": {"startDateTime": "2026-01-01 00:00:00", "endDateTime": "2027-01-01 00:00:00"}})");
    Boot();
    // The wait gives the chain time to run on by itself. No success afterwards shows that it is
    // held up by the question.
    Drive("until \"Cancel\"\nwait 2\ncheck-texts");
    EXPECT_EQ(successes, 0);

    Drive("tap \"Cancel\"");
    EXPECT_TRUE(RunChain());
}

TEST_F(LoadingTest, ANotificationsScreenOpensOnceInPlaceOfTheMainMenu) {
    Boot();
    int opened = 0;
    LoadingController::CustomLoadingSceneCallback = {&listener, [&] { ++opened; }};
    ASSERT_TRUE(RunChain());
    // No controls on the screen means that the main menu has not opened beside the callback.
    Drive("wait 1\nexpect screen /controls size 0");
    Reload();
    Drive("wait 1");

    // The callback is not set again before the reload, so a count of 1 shows that the first run
    // used it up.
    EXPECT_EQ(opened, 1);
}

TEST_F(LoadingTest, TheLoadingScreenSaysWhichBuildItIs) {
    Boot();
    Ref<Object> version;
    // The predicate also stores what it finds, so the object is at hand once the wait ends.
    ASSERT_TRUE(driver->RunUntil([&] { return (version = Scenes::FindObject("Loading/Version")) != nullptr; }, 10));
    EXPECT_EQ(version->Get<Label>()->Text(), platform::Get().device.Info().appVersion + "(1)");
}

TEST_F(LoadingTest, TheGaugeIsFullWhenTheDownloadReadsAHundredPerCent) {
    Boot();
    Ref<LoadingView> view;
    // A negative value means that the text has not been seen yet. It also makes the final check
    // fail if a hundred per cent never appears.
    float fillAtHundred = -1;
    driver->RunUntil(
        [&] {
            if (!view) view = Scenes::Find<LoadingView>();
            // Looks at the text once per frame and keeps the gauge only from the first frame that
            // reads 100.00%. A later, fuller gauge therefore cannot hide one that lagged behind
            // the text.
            if (view && fillAtHundred < 0 && view->Self()->GetInChildren<Label>()->Text().ends_with("100.00%"))
                fillAtHundred = view->GetOverallLoadingProgress();
            return successes > 0;
        },
        10);
    EXPECT_GE(fillAtHundred, 0.98f);
}

}  // namespace
}  // namespace strivix
