#include "app/i_controller_manager.h"
#include "app/records/strivix_player.h"
#include "avatar/avatar_item.h"
#include "avatar/configure_character.h"
#include "avatar/i_avatar_customization_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "services/data/i_playfab_data_provider.h"
#include "support/game_test.h"

namespace strivix {
namespace {

class AvatarTest : public GameTest {
protected:
    static IPlayfabDataProvider& Provider() { return *Hub().getPlayfabDataProvider(); }
    static StrivixPlayerData& Save() { return *Hub().getCurrentPlayerData(); }
    static IAvatarCustomizationController& Controller() { return *Hub().getAvatarCustomizationController(); }

    static void Give(int id, int level, int stickers = 0) {
        Save().AddOrUpdateAvatarInventory(New<PlayerAvatarInventoryDetails>(id, level, stickers));
    }

    void OpenScreen() { Drive("tap AvatarButton\nuntil UpperBody201\nwait 0.5"); }

    void TapThrough(int steps) {
        for (int i = 0; i < steps; ++i) Drive("wait 0.5\ndrag 640 400 640 400 0.1");
    }
};

TEST_F(AvatarTest, AWithdrawnItemIsReplacedAndPaidForOnce) {
    StartAtMenu();
    const int coins = Save().totalCoins;
    Give(999, 3);
    Save().playerAvatarData->upperBodyItemId = 999;
    Controller().Initialize(&Hub());
    EXPECT_EQ(Save().playerAvatarData->upperBodyItemId, 201);
    EXPECT_EQ(Save().totalCoins, coins + 600);

    OpenScreen();
    Drive("expect screen /labels contains \"600 coins\"\ntap \"OK\"\nwait 1");
    Give(998, 1);
    Controller().Initialize(&Hub());
    EXPECT_EQ(Controller().GetItemsRemovedValue(), 200);
    EXPECT_EQ(Save().totalCoins, coins + 800);

    Hub().getCurrentPlayer()->playfabTitleId = "another";
    Controller().Initialize(&Hub());
    EXPECT_FALSE(Controller().GetItemsRemoved());
}

TEST_F(AvatarTest, StatsRoundHalvesToEvenAndAreCapped) {
    StartAtMenu();
    const auto setSpeed = [](int id, float amount) {
        Provider().GetAvatarInventoryData(id)->Levels[1].PowerStats = {{Perfromance::Speed, amount},
                                                                       {Perfromance::Speed, 9}};
    };
    setSpeed(101, 0.125f);
    setSpeed(201, 0.375f);
    setSpeed(401, 0.05f);
    EXPECT_FLOAT_EQ(Controller().SpeedImpact(), 0.55f);
    setSpeed(301, 102);
    EXPECT_FLOAT_EQ(Controller().SpeedImpact(), 100);
}

TEST_F(AvatarTest, OpensWithoutAKnownClub) {
    StartAtMenu(R"({"gameData": {"favoriteTeam": "0"}})");
    OpenScreen();
    Drive("until \"NA\" 1\ntap AvatarBar/Back\nuntil Dashboard");
}

TEST_F(AvatarTest, AMaxedItemLeavesNothingBehindInThePanel) {
    StartAtMenu();
    Give(210, 6);
    Save().playerAvatarData->upperBodyItemId = 210;
    EXPECT_EQ(AvatarItem(Provider(), Provider().GetAvatarInventoryData(210)).Progress(), 1);
    OpenScreen();
    Drive(R"(drag 900 600 900 250
             wait 1
             tap UpperBody210
             until Stat2/Then 1
             until-gone Actions/Upgrade 1
             tap Details/Header/Close
             drag 900 250 900 600
             wait 1
             tap UpperBody201
             until Stat0/Now 1
             until Actions/Upgrade 1
             until-gone Stat1/Then 1
             until "-3000" 1)");
}

TEST_F(AvatarTest, DraggingTurnsThePreview) {
    StartAtMenu();
    OpenScreen();
    const Ref<Object> mannequin = Scenes::FindObject("Mannequin");
    const float before = ToEuler(mannequin->Rotation()).y;
    Drive("drag 250 350 300 300\nwait 0.1");
    EXPECT_NEAR(ToEuler(mannequin->Rotation()).y, before - 40, 0.1);
}

TEST_F(AvatarTest, APeersUnknownItemsAndColoursFallBackToTheDefaults) {
    StartAtMenu(R"({"gameData": {"skinColor": 5}})");
    const auto avatar = Scenes::FindObject("MenuAvatar")->Get<ConfigureCharacter>();
    avatar->StartRoutine(avatar->SetPlayerAvatar({116, 999, 301, 401, /*skin*/ 77, /*hair*/ 2}));
    Drive("wait 1");
    EXPECT_EQ(avatar->Parts()[1]->Name(), "Default_UpperBody");
    EXPECT_EQ(avatar->Parts()[0]->GetInChildren<MeshRenderer>()->GetColor("_SkinColor"), ParseColor("#F7CE55"));
    EXPECT_EQ(avatar->Self()->FindDescendant("Body")->Get<MeshRenderer>()->GetColor("_SkinColor"),
              ParseColor("#E5A672"));
    EXPECT_EQ(Save().skinColor, 5);
}

TEST_F(AvatarTest, GuidanceTeachesEquippingAndOnTheNextVisitUpgrading) {
    StartAtMenu();
    Save().avatarftue = false;
    Save().avatarftueIndex = 0;
    Controller().Initialize(&Hub());
    OpenScreen();
    TapThrough(1);
    Drive("tap FavTeam\ntap Actions/Equip");
    TapThrough(2);
    Drive("tap AvatarBar/Back\nuntil Dashboard");
    EXPECT_EQ(Save().playerAvatarData->upperBodyItemId, 501);
    EXPECT_EQ(Save().avatarftueIndex, 1);

    Give(501, 1, 2);
    OpenScreen();
    TapThrough(2);
    Drive("tap FavTeam");
    TapThrough(1);
    Drive("tap Actions/Upgrade\ntap \"OK\"\ntap LevelUp\ntap Details/Header/Close");
    EXPECT_TRUE(Save().avatarftue);
    EXPECT_EQ(Save().totalCoins, 125);
}

}  // namespace
}  // namespace strivix
