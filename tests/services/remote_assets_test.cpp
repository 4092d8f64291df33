/*
 * Checks how asset keys are resolved, how loads deliver their results and what broken assets do to
 * the loading screen. Results arrive through callbacks or load handles once frames have run, so
 * the tests request, run two frames and then compare. Damage to downloads or to the asset list is
 * set up between StartReturning and RunThroughLoading, while no frame has run yet.
 */
#include "services/assets/remote_assets.h"
#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/content.h"
#include "menus/teams/teams_config.h"
#include "services/assets/addressable_controller.h"
#include "services/services_test.h"

namespace strivix {
namespace {

using RemoteAssetsTest = ServicesTest;

TEST_F(RemoteAssetsTest, AKeyIsAManifestsOrTheEnginesOwn) {
    StartLoaded();
    AddressableController& assets = *Hub().getAddressableController();
    // A manifest name is translated to an engine key, while a key such as icons/star is taken as
    // it stands. An unknown name gives an empty result, and so does an image key asked for as a
    // prefab.
    EXPECT_EQ(assets.getImageData("network_error").key, "icons/network_error");
    EXPECT_EQ(assets.getImageData("icons/star").key, "icons/star");
    EXPECT_FALSE(assets.getImageData("no such image"));
    EXPECT_FALSE(assets.getPrefabsData("icons/star"));
    EXPECT_EQ(assets.getLevelData("any key at all"), assets.getLevelData("level_1", /*fromDump=*/false));
    EXPECT_TRUE(assets.getTextData("bot_name_list"));

    Picture delivered;
    // With fromDump false the call itself returns nothing, and the picture reaches the callback
    // within two frames.
    EXPECT_FALSE(assets.getImageData("icons/star", /*fromDump=*/false,
                                     {kNoOwner, [&](const Picture& picture) { delivered = picture; }}));
    driver->RunFrames(2);
    EXPECT_EQ(delivered.key, "icons/star");
}

TEST_F(RemoteAssetsTest, ABrokenDownloadOffersToStartOver) {
    StartReturning();
    Drive(R"(steer {"bundleDamage": "Corrupt"})");
    RunThroughLoading();
    ExpectText(kSyncErrorKey);

    // The damage is lifted before the tap, since OK starts the loading again and it would
    // otherwise meet the same corrupt bundle.
    Drive("steer {\"bundleDamage\": \"None\"}\ntap \"OK\"");
    RunThroughLoading();
    EXPECT_TRUE(Hub().getAddressableController()->getTeamsConfig());
}

TEST_F(RemoteAssetsTest, ATypedLoadAlwaysEndsAndSaysWhyItFailed) {
    StartLoaded();
    std::vector<std::string> errors;
    const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    XDebug::AddMask(Mask::Resources);
    std::vector<std::string> answers;
    const auto load = [&](const std::string& key) {
        RemoteAssets::LoadAssetAsync<TeamsConfig>(
            key, {kNoOwner, [&, key](Shared<TeamsConfig> teams) { answers.push_back(key + (teams ? " +" : " -")); }});
    };
    // The empty key logs an error and its callback is not called. The key gone logs an error and
    // calls back with null, so three loads leave two answers.
    load("");
    load("gone");
    load("teams_config");
    // Without a callback the caller polls the returned handle, which is not done until frames have
    // run. The failed one reports through its status and adds no error line, which is why two
    // errors are expected below and not three.
    const auto found = RemoteAssets::LoadAssetAsync<TeamsConfig>("teams_config");
    const auto missing = RemoteAssets::LoadAssetAsync<TeamsConfig>("gone");
    EXPECT_FALSE(found->IsDone() || missing->IsDone());
    driver->RunFrames(2);

    EXPECT_EQ(answers, (std::vector<std::string>{"gone -", "teams_config +"}));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(Contains(errors[0], "Asset reference is null."));
    EXPECT_TRUE(Contains(errors[1], "Error loading asset gone - no asset has the key"));
    EXPECT_EQ(found->status, RemoteAssets::AssetLoad<TeamsConfig>::Status::Succeeded);
    EXPECT_TRUE(found->result);
    EXPECT_EQ(missing->status, RemoteAssets::AssetLoad<TeamsConfig>::Status::Failed);
    EXPECT_FALSE(missing->result);
}

/// How the designers' list of the eight assets is broken.
class BrokenDumpTest : public RemoteAssetsTest, public testing::WithParamInterface<std::string> {};

TEST_P(BrokenDumpTest, FailsTheLoading) {
    StartReturning();
    // The changed list must be in place before the first frame reads it. One case points
    // teamsConfig at a key that does not exist, one empties the list, and one leaves text that is
    // not valid JSON.
    Json dump = *Content::Document("data/asset_dump.json");
    if (GetParam() == "unloadable") dump.Merge(*Json::Parse(R"({"dataDump": {"teamsConfig": {"assetId": "gone"}}})"));
    if (GetParam() == "unlisted") dump.Set("dataDump", Json::Object());
    Content::AddFile("data/asset_dump.json", GetParam() == "unreadable" ? "{" : dump.Dump());
    RunThroughLoading();
    ExpectText(kSyncErrorKey);
}

// The parameter becomes part of the test's name, so a new value must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(RemoteAssetsTest, BrokenDumpTest, testing::Values("unloadable", "unlisted", "unreadable"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace strivix
