#include "engine/scene/content.h"
#include "services/assets/addressable_controller.h"
#include "services/services_test.h"

namespace strivix {
namespace {

using RemoteAssetsTest = ServicesTest;

TEST_F(RemoteAssetsTest, AKeyIsAManifestsOrTheEnginesOwn) {
    StartLoaded();
    AddressableController& assets = *Hub().getAddressableController();
    EXPECT_EQ(assets.getImageData("network_error").key, "icons/network_error");
    EXPECT_EQ(assets.getImageData("icons/star").key, "icons/star");
    EXPECT_FALSE(assets.getImageData("no such image"));
    EXPECT_FALSE(assets.getPrefabsData("icons/star"));
    EXPECT_EQ(assets.getLevelData("any key at all"), assets.getLevelData("level_1", /*fromDump=*/false));
    EXPECT_TRUE(assets.getTextData("bot_name_list"));

    Picture delivered;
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

    Drive("steer {\"bundleDamage\": \"None\"}\ntap \"OK\"");
    RunThroughLoading();
    EXPECT_TRUE(Hub().getAddressableController()->getTeamsConfig());
}

TEST_F(RemoteAssetsTest, AMissingAssetOfTheDumpFailsTheLoading) {
    StartReturning();
    Json dump = *Content::Document("data/asset_dump.json");
    dump.Merge(*Json::Parse(R"({"dataDump": {"teamsConfig": {"assetId": "gone"}}})"));
    Content::AddFile("data/asset_dump.json", dump.Dump());
    RunThroughLoading();
    ExpectText(kSyncErrorKey);
}

}  // namespace
}  // namespace strivix
