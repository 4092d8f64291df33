/*
 * Plays the avatar screen inside the running game, from the menu through taps to the saved result.
 * A case starts at the menu, edits the live save or the item catalogue, opens the screen and
 * drives it with a short script, then reads the scene, the save or the analytics events. The edits
 * act on the same objects that the game uses, so they have to be made after the start and before
 * the screen opens. Changes that the controller must react to are followed by another call to its
 * Initialize.
 */
#include <set>

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/game_data.h"
#include "app/records/notification_data.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "avatar/avatar_customization_view.h"
#include "avatar/avatar_item.h"
#include "avatar/configure_character.h"
#include "avatar/i_avatar_customization_controller.h"
#include "avatar/screen/avatar_narrative.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/game_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/common/navigation.h"
#include "menus/teams/teams_config.h"
#include "services/analytics/analytics_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "support/game_test.h"

namespace strivix {
namespace {

class AvatarTest : public GameTest {
protected:
    // These three hand out the running game's own objects, so they can be used once the game has
    // started, and a change made through them is seen by the screens.
    static IPlayfabDataProvider& Provider() { return *Hub().getPlayfabDataProvider(); }
    static StrivixPlayerData& Save() { return *Hub().getCurrentPlayerData(); }
    static IAvatarCustomizationController& Controller() { return *Hub().getAvatarCustomizationController(); }

    // Giving an id that the player already holds updates its record, which the guidance cases use
    // to add stickers or raise the level.
    static void Give(int id, int level, int stickers = 0) {
        Save().AddOrUpdateAvatarInventory(New<PlayerAvatarInventoryDetails>(id, level, stickers));
    }

    // Cards are named after their slot and item id. Waiting for the starter shirt's card shows
    // that the list is built, and the extra half second lets the screen settle.
    void OpenScreen() { Drive("tap AvatarButton\nuntil UpperBody201\nwait 0.5"); }

    // A drag that ends where it began is a plain touch. The wait before each one gives the next
    // step of the guidance time to appear.
    void TapThrough(int steps) {
        for (int i = 0; i < steps; ++i) Drive("wait 0.5\ndrag 640 400 640 400 0.1");
    }
};

TEST_F(AvatarTest, AWithdrawnItemIsReplacedAndPaidForOnce) {
    StartAtMenu();
    const int coins = Save().totalCoins;
    // No catalogue item has this id, which stands for one that was owned at level 3 and then
    // withdrawn.
    Give(999, 3);
    Save().playerAvatarData->upperBodyItemId = 999;
    Controller().Initialize(&Hub());
    EXPECT_EQ(Save().playerAvatarData->upperBodyItemId, 201);
    // The refund here comes to 200 a level: 3 * 200 = 600 for this item, and 200 for the level 1
    // item further down.
    EXPECT_EQ(Save().totalCoins, coins + 600);

    OpenScreen();
    Drive("expect screen /labels contains \"600 coins\"\ntap \"OK\"\nwait 1");
    Give(998, 1);
    Controller().Initialize(&Hub());
    EXPECT_EQ(Controller().GetItemsRemovedValue(), 200);
    // The total is 600 + 200. Had the first item been paid for again, it would be 1400.
    EXPECT_EQ(Save().totalCoins, coins + 800);

    // With a different title id, the same call ends with no items marked as removed.
    Hub().getCurrentPlayer()->playfabTitleId = "another";
    Controller().Initialize(&Hub());
    EXPECT_FALSE(Controller().GetItemsRemoved());
}

TEST_F(AvatarTest, StatsRoundHalvesToEvenAndAreCapped) {
    StartAtMenu();
    // The second Speed entry of 9 must be ignored: counting it for even one item would take the
    // sum far past the expected 0.55.
    const auto setSpeed = [](int id, float amount) {
        Provider().GetAvatarInventoryData(id)->Levels[1].PowerStats = {{Perfromance::Speed, amount},
                                                                       {Perfromance::Speed, 9}};
    };
    setSpeed(101, 0.125f);
    setSpeed(201, 0.375f);
    setSpeed(401, 0.05f);
    // Each item is rounded to two places before adding: 0.12 + 0.38 + 0.05 = 0.55. Rounding halves
    // up would make the first 0.13 and the sum 0.56. Both 0.125 and 0.375 are exact in binary, so
    // they are true halves.
    EXPECT_FLOAT_EQ(Controller().SpeedImpact(), 0.55f);
    setSpeed(301, 102);
    EXPECT_FLOAT_EQ(Controller().SpeedImpact(), 100);
}

// A club that has left the list, or none at all, leaves the player without a club shirt, and the screen goes on.
TEST_F(AvatarTest, OpensWithoutAKnownClubAndSkippingTheGuidanceEquipsNothing) {
    StartAtMenu(R"({"gameData": {"favoriteTeam": "0"}})");
    OpenScreen();
    Drive("until \"NA\" 1\ntap AvatarBar/Back\nuntil Dashboard");

    // The menu asks again for a club that it does not know, so the screen is opened straight away here.
    for (const char* club : {"0", "retired", ""}) {
        SCOPED_TRACE(club);
        Save().favoriteTeam = club;
        // The lesson is put back to its start in each round, because the round before has moved it
        // on to the upgrade phase.
        Save().avatarftue = false;
        Save().avatarftueIndex = 0;
        Controller().Initialize(&Hub());
        strivix::OpenScreen<AvatarCustomizationView>(Hub().getViewResource()->AVATAR_CUST_VIEW, &Hub());
        Drive("until UpperBody201\nuntil \"NA\" 1");
        // Skipping the equip phase moves the lesson on, yet the starter shirt must stay on, since
        // the player chose nothing.
        AvatarNarrative::AvatarSkipped.Raise(AvatarNarrative::kEquipPhase);
        Drive("wait 1");
        EXPECT_EQ(Save().playerAvatarData->upperBodyItemId, 201);
        EXPECT_EQ(Save().avatarftueIndex, AvatarNarrative::kUpgradePhase);
    }
}

TEST_F(AvatarTest, AnEmptyClubLeavesTheClubShown) {
    StartAtMenu();
    OpenScreen();
    const auto caption = [] { return Scenes::FindObject("FavoriteClub/Caption")->Get<Label>()->Text(); };
    const std::string club = caption();
    // Without this the comparison at the end would prove little, as a caption of NA could simply
    // stay NA.
    EXPECT_NE(club, "NA");
    Drive("tap AvatarBar/Back\nuntil Dashboard");
    // An empty id leaves the caption as it was. This agrees with the empty round of the case
    // above, which follows an unknown club and still reads NA.
    Save().favoriteTeam = "";
    strivix::OpenScreen<AvatarCustomizationView>(Hub().getViewResource()->AVATAR_CUST_VIEW, &Hub());
    Drive("until UpperBody201\nwait 0.5");
    EXPECT_EQ(caption(), club);
}

// The line goes to the log whatever the game's channels, as a sign that the catalogue hides what it should not.
TEST_F(AvatarTest, AHiddenItemThatIsNotOwnedIsLeftOutAndLogged) {
    StartAtMenu();
    Provider().GetAvatarInventoryData(408)->isVisible = false;
    std::vector<std::string> errors;
    // Set up after the start, so errors logged while the game was loading are not collected.
    const ScopedLogSink sink{[&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
    OpenScreen();
    // The search covers inactive objects too, so the card must not exist at all, not merely be
    // switched off.
    EXPECT_FALSE(Scenes::FindObject("Shoes408", Search::All));
    EXPECT_EQ(std::ranges::count(errors, "Item 408 False"), 1) << testing::PrintToString(errors);
}

TEST_F(AvatarTest, AMaxedItemLeavesNothingBehindInThePanel) {
    StartAtMenu();
    // Level 6 is the top, which the item's progress of 1 confirms before the screen is opened.
    Give(210, 6);
    Save().playerAvatarData->upperBodyItemId = 210;
    EXPECT_EQ(AvatarItem(Provider(), Provider().GetAvatarInventoryData(210)).Progress(), 1);
    OpenScreen();
    // The same panel shows two items in turn. The maxed shirt has three stats and no upgrade
    // button; the starter shirt that follows must bring the button back and must not inherit the
    // extra stat rows.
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

TEST_F(AvatarTest, AStepThatAsksNoStickersShowsAFullBar) {
    StartAtMenu();
    // Needing no stickers turns the bar's ratio into 0 / 0, which has to show as full on the card
    // and in the panel alike.
    Provider().GetAvatarInventoryData(201)->Levels[1].UnlockRequirementAmount = 0;
    OpenScreen();
    const Ref<Object> card = Scenes::FindObject("UpperBody201");
    EXPECT_EQ(card->FindDescendant("Fill")->Get<Image>()->FillAmount(), 1);
    EXPECT_TRUE(card->FindChild("Arrow")->IsActive());
    Drive("tap UpperBody201\nuntil Actions/Upgrade 1");
    EXPECT_EQ(Scenes::FindObject("Details")->FindDescendant("Fill")->Get<Image>()->FillAmount(), 1);
    EXPECT_EQ(Scenes::FindObject("Details")->FindDescendant("Amount")->Get<Label>()->Text(), "0/0");
}

TEST_F(AvatarTest, AScreenOnItsWayOutTakesNoTouches) {
    StartAtMenu();
    // With no stickers needed the upgrade is on offer at once, so a touch that got through would
    // cost coins and show in the final check.
    Provider().GetAvatarInventoryData(201)->Levels[1].UnlockRequirementAmount = 0;
    OpenScreen();
    const int coins = Save().totalCoins;
    // Each of these, taken on the screen as it fades, would act on an item that its closing destroys.
    Drive(R"(tap UpperBody201
             until Actions/Upgrade 1
             tap AvatarBar/Back
             tap-if Actions/Upgrade
             wait 0.1
             tap-if "OK"
             until Dashboard
             wait 1)");
    EXPECT_EQ(Save().totalCoins, coins);
}

TEST_F(AvatarTest, DraggingTurnsThePreview) {
    StartAtMenu();
    OpenScreen();
    const Ref<Object> mannequin = Scenes::FindObject("Mannequin");
    // Kept for the end as well: closing the screen has to turn the figure back to this angle.
    const float before = ToEuler(mannequin->Rotation()).y;
    Drive("drag 250 350 300 300\nwait 0.1");  // Right and up turn the same way.
    // The drag covers 50 to the right and 50 up, and the 100 together turn the figure by 40
    // degrees, or 0.4 for each unit.
    EXPECT_NEAR(ToEuler(mannequin->Rotation()).y, before - 40, 0.1);
    Drive("drag 250 300 300 350\nwait 0.1");  // Right and down cancel out.
    EXPECT_NEAR(ToEuler(mannequin->Rotation()).y, before - 40, 0.1);

    Drive("tap AvatarBar/Back\nuntil Dashboard");
    EXPECT_NEAR(ToEuler(mannequin->Rotation()).y, before, 0.1);
}

TEST_F(AvatarTest, ThePreviewTakesAChosenColourOrItemAtOnce) {
    StartAtMenu();
    OpenScreen();
    const auto mannequin = Scenes::FindObject("Mannequin")->Get<ConfigureCharacter>();
    const auto tint = [](const Ref<Object>& object) {
        return object->GetInChildren<MeshRenderer>()->GetColor("_SkinColor");
    };
    const auto ticked = [](const char* swatch) { return Scenes::FindObject(swatch)->FindChild("Tick")->IsActive(); };

    Drive("tap LookTab\ntap Hair7\nwait 0.2");
    // The hair colour belongs on the head, part 0. The shirt, part 1, must not pick it up.
    EXPECT_EQ(tint(mannequin->Parts()[0]), ParseColor("#FF74B8"));
    EXPECT_NE(tint(mannequin->Parts()[1]), ParseColor("#FF74B8"));
    EXPECT_TRUE(ticked("Hair7"));
    EXPECT_FALSE(ticked("Hair0"));
    // Hair and skin keep separate ticks, so choosing one must not clear the other.
    EXPECT_TRUE(ticked("Skin0"));
    EXPECT_EQ(Save().hairColor, 7);

    Drive("tap Skin3\nwait 0.2");
    EXPECT_EQ(tint(mannequin->Self()->FindDescendant("Body")), ParseColor("#C6844F"));
    EXPECT_TRUE(ticked("Hair7"));

    Give(202, 1);
    Drive("tap UpperBodyTab\ntap UpperBody202\ntap Actions/Equip\nwait 0.2");
    EXPECT_EQ(mannequin->Parts()[1]->Name(), "UpperBody_Coral");
    // Changing the shirt dresses the figure again, and the hair colour picked earlier has to
    // survive that.
    EXPECT_EQ(tint(mannequin->Parts()[0]), ParseColor("#FF74B8"));
    EXPECT_EQ(Save().playerAvatarData->upperBodyItemId, 202);
}

TEST_F(AvatarTest, ShoesPutIntoAnEmptySlotAreReportedWithNothingBefore) {
    StartAtMenu();
    // Starts from an empty slot, so there is no earlier item for the event to describe.
    Save().playerAvatarData->shoesItemId = PlayerAvatarData::kNoItem;
    Give(408, 1);
    OpenScreen();
    Drive("tap ShoesTab\nscroll-to Shoes408\ntap Shoes408\ntap Actions/Equip\nwait 0.2");
    EXPECT_EQ(Save().playerAvatarData->shoesItemId, 408);
    // The event may have been sent already or may still be queued, so both places are read into
    // one list, which must then hold exactly one entry.
    std::vector<std::pair<std::string, std::string>> edits;  // item, item_before
    for (const Json& event : Outside().reports.events.Read()) {
        const auto text = [&](std::string_view name) {
            const Json* value = event["parameters"].Find(name);
            // A sent event without the parameter reads as "absent", so it cannot pass for the
            // empty text that is expected.
            return value ? value->AsString() : "absent";
        };
        if (event["event"].AsString() == "AvatarEdited") edits.emplace_back(text("item"), text("item_before"));
    }
    for (const auto& event : Hub().getAnalyticsController().As<AnalyticsController>()->PendingEvents()) {
        if (event.eventName != "AvatarEdited") continue;
        std::map<std::string, std::string> parameters;
        for (const auto& parameter : event.eventParams) parameters[parameter.name] = parameter.value.value_or("");
        edits.emplace_back(parameters["item"], parameters["item_before"]);
    }
    ASSERT_EQ(edits.size(), 1u);
    // The comma after the number pins the id, so a longer one such as 4081 would not match.
    EXPECT_TRUE(edits[0].first.starts_with("{\"ID\":408,")) << edits[0].first;
    EXPECT_EQ(edits[0].second, "");
}

TEST_F(AvatarTest, TheProfileAndNameScreensShowTheShirtThatIsWorn) {
    StartAtMenu();
    Give(202, 1);
    OpenScreen();
    Drive(
        "tap UpperBodyTab\ntap UpperBody202\ntap Actions/Equip\nwait 0.2\ntap AvatarBar/Back\nuntil Dashboard\nwait 1");
    // Each portrait is what a camera sees of a figure dressed as the player, not a picture made beforehand.
    const auto sitterOf = [](std::string_view screen) -> Ref<ConfigureCharacter> {
        // Goes from the portrait's image to the camera that feeds it, then to the figure under the
        // same parent. The search includes inactive objects because the name screen is checked
        // without being opened.
        const Ref<Camera> camera =
            Scenes::FindObject(screen, Search::All)->FindDescendant("Portrait")->Get<Image>()->GetCamera();
        // An image without a camera gives an empty result, which the assertion below reports as a
        // failure instead of a crash.
        if (!camera) return {};
        return camera->Self()->Parent()->GetInChildren<ConfigureCharacter>();
    };
    Drive("tap ProfileButton\nwait 1");
    for (const std::string_view screen : {"MenuUI/Profile", "MenuUI/Username"}) {
        const Ref<ConfigureCharacter> sitter = sitterOf(screen);
        ASSERT_TRUE(sitter) << screen;
        ASSERT_TRUE(sitter->Parts()[1]) << screen;
        EXPECT_EQ(sitter->Parts()[1]->Name(), "UpperBody_Coral") << screen;
    }
}

TEST_F(AvatarTest, APeersUnknownItemsAndColoursFallBackToTheDefaults) {
    // The player's own skin colour is set to something other than the fallback, so that the two
    // cannot be confused below.
    StartAtMenu(R"({"gameData": {"skinColor": 5}})");
    const auto avatar = Scenes::FindObject("MenuAvatar")->Get<ConfigureCharacter>();
    // The numbers are head, upper body, lower body, shoes, skin and hair. Shirt 999 and skin 77
    // are unknown and fall back, while hair 2 is known and is kept.
    avatar->StartRoutine(avatar->SetPlayerAvatar({116, 999, 301, 401, /*skin*/ 77, /*hair*/ 2}));
    Drive("wait 1");
    EXPECT_EQ(avatar->Parts()[1]->Name(), "Default_UpperBody");
    EXPECT_EQ(avatar->Parts()[0]->GetInChildren<MeshRenderer>()->GetColor("_SkinColor"), ParseColor("#F7CE55"));
    EXPECT_EQ(avatar->Self()->FindDescendant("Body")->Get<MeshRenderer>()->GetColor("_SkinColor"),
              ParseColor("#E5A672"));
    // Dressing a figure as somebody else must not write to the player's save.
    EXPECT_EQ(Save().skinColor, 5);
    // The ids are written as they were given, with no replacement of unknown ones.
    EXPECT_EQ(ToJsonText(netAvatarConfig{116, 999, 301, 401, 77, 2}),
              R"({"name":"","head":116,"upperBody":999,"lowerBody":301,"shoes":401,"skinColorID":77,"hairColorID":2})");
}

TEST_F(AvatarTest, ASlotPastTheBodysFourOnlyPlaysTheChange) {
    StartAtMenu();
    // Lets the menu's figure finish dressing, so that the parts noted below are settled.
    Drive("wait 1");
    const auto avatar = Scenes::FindObject("MenuAvatar")->Get<ConfigureCharacter>();
    const auto animator = avatar->Self()->Get<Animator>();
    ASSERT_TRUE(animator);
    const auto before = avatar->Parts();
    // Dressing may have left this trigger set, and then the check after Apply would pass without
    // Apply doing anything.
    animator->ResetTrigger("ClothChange");
    // The body's slots are numbered 0 to 3, so 4 is the first one past them.
    avatar->Apply(static_cast<ViewSlot>(4), "parts/UpperBody_Coral");
    // Read before a frame runs, because the animator clears a trigger when it takes it.
    EXPECT_TRUE(animator->GetBool("ClothChange"));
    Drive("wait 1");
    EXPECT_EQ(avatar->Parts(), before);
}

TEST_F(AvatarTest, BotsDressForTheirLevelAndOnlyOnlineBotsTakeTheirOwnColours) {
    StartAtMenu(R"({"gameData": {"skinColor": 5}})");
    // A part is named after its asset, so its name leads back to the catalogue entry and from
    // there to the rarity.
    const auto rarityOf = [](const Ref<Object>& part) {
        return FindBy(Provider().GetAvatarInventoryData(), &AvatarInventoryData::ItemAssetKey, "parts/" + part->Name())
            ->subCategory;
    };
    const auto skinOf = [](const Ref<ConfigureCharacter>& character) {
        return character->Self()->FindDescendant("Body")->Get<MeshRenderer>()->GetColor("_SkinColor");
    };
    const Color playersSkin = *ParseColor("#7C4B30");

    const auto offline = Instantiate<ConfigureCharacter>("bot");
    // Set before dressing, so this shirt is worn as chosen while the other slots are filled for
    // the bot.
    offline->upperBodyItemId = 205;
    offline->ApplyAllBodyParts();
    Drive("wait 1");
    EXPECT_EQ(offline->Parts()[1]->Name(), "UpperBody_Star");
    for (const Ref<Object>& part : offline->Parts()) EXPECT_LE(rarityOf(part), Rarity::Epic) << part->Name();
    EXPECT_EQ(skinOf(offline), playersSkin);

    GameController::SetIsPvpBotMode(true);
    GameController::botLevel = 30;
    // An online bot's colour may happen to equal the player's, so it is enough that one of six
    // differs.
    int ownColours = 0;
    for (int bot = 0; bot < 6; ++bot) {
        const auto online = Instantiate<ConfigureCharacter>("bot");
        Drive("wait 0.5");
        EXPECT_EQ(rarityOf(online->Parts()[0]), Rarity::Legendary);
        ownColours += skinOf(online) != playersSkin;
    }
    // The mode and level are static and would carry over into later cases.
    GameController::ResetBotMode();
    EXPECT_GT(ownColours, 0);
    EXPECT_EQ(Save().skinColor, 5);
}

TEST_F(AvatarTest, GuidanceTeachesEquippingAndOnTheNextVisitUpgrading) {
    StartAtMenu();
    Save().avatarftue = false;
    Save().avatarftueIndex = 0;
    // The tutorial's progress is kept in the preferences, apart from the save, so both have to be
    // put back for the lesson to begin anew.
    Preferences::SetInt(EnumName(TutorialManager::TutorialIds::AVATAR_EQUIP), 0);
    Save().totalCoins = 900;  // Until the guidance begins, each menu leaves the player just the coins that it needs.
    Controller().Initialize(&Hub());
    EXPECT_EQ(Save().totalCoins, 175);
    OpenScreen();
    TapThrough(1);
    Drive("tap FavTeam\ntap Actions/Equip");
    TapThrough(2);
    Drive("tap AvatarBar/Back\nuntil Dashboard");
    // The card called FavTeam stands for the favourite club's shirt, which is item 501 here.
    EXPECT_EQ(Save().playerAvatarData->upperBodyItemId, 501);
    EXPECT_EQ(Save().avatarftueIndex, 1);
    EXPECT_FALSE(Save().avatarftue);
    EXPECT_TRUE(TutorialManager::instance->IsTutorialCompleted(TutorialManager::TutorialIds::AVATAR_EQUIP));
    Save().totalCoins = 300;
    Controller().Initialize(&Hub());
    // The first part of the lesson is done by now, so Initialize no longer adjusts the coins as it
    // did from 900 to 175.
    EXPECT_EQ(Save().totalCoins, 300);

    // Two stickers at level 1 are enough for the next level, so the lesson can run to its end
    // without the store.
    Give(501, 1, 2);
    OpenScreen();
    TapThrough(2);
    Drive("tap FavTeam");
    TapThrough(1);
    Drive("tap Actions/Upgrade\ntap \"OK\"\ntap LevelUp\ntap Details/Header/Close");
    EXPECT_TRUE(Save().avatarftue);
    // The upgrade costs 50 coins, which leaves 300 - 50 = 250.
    EXPECT_EQ(Save().totalCoins, 250);
}

TEST_F(AvatarTest, TheUpgradeGuidanceNeverPointsAtAnItemThatCannotBeUpgraded) {
    StartAtMenu();
    Save().avatarftue = false;
    Save().avatarftueIndex = 2;
    Preferences::SetInt(EnumName(TutorialManager::TutorialIds::AVATAR_EQUIP), 1);
    Give(201, 6);  // maxed: its panel has no upgrade button
    Give(501, 1, 2);
    OpenScreen();
    TapThrough(2);
    // Makes two detours before the right card. The maxed shirt has to clear both prompts, and the
    // shoes must not bring up the upgrade prompt; it returns with the club's shirt, whose button
    // can be tapped.
    Drive(R"(tap UpperBody201
             wait 1
             until-gone "Go on, upgrade it!" 1
             until-gone "An arrow means that an item is ready. Tap one!" 1
             tap Details/Header/Close
             tap Tabs/ShoesTab
             tap Shoes404
             until-gone "Go on, upgrade it!" 1
             tap Details/Header/Close
             tap Tabs/UpperBodyTab
             tap FavTeam
             until "Go on, upgrade it!" 2
             tap Actions/Upgrade)");
}

TEST_F(AvatarTest, AnUpgradeInASaveThatLacksTheLessonsEndFinishesTheLesson) {
    StartAtMenu();
    // The two rounds differ in the item's level alone. At level 1 the lesson is still open; level
    // 2 shows that the upgrade was made, and Initialize then marks the lesson as finished.
    for (const int level : {1, 2}) {
        Save().avatarftue = false;
        Save().avatarftueIndex = AvatarNarrative::kAfterStorePhase;
        Give(501, level);
        Controller().Initialize(&Hub());
        EXPECT_EQ(Save().avatarftue, level == 2);
    }
    OpenScreen();
    // The last round ended the lesson, so the screen must open without its greeting and take
    // touches on the cards straight away.
    Drive(R"(expect screen /labels lacks "Back from the store?"
             tap UpperBody501
             until Actions/Upgrade)");
}

// Back from the store without the stickers, the player may cancel the shortage, and the lesson lets go of the screen.
TEST_F(AvatarTest, ALessonResumedWithoutTheStickersCanBeLeft) {
    StartAtMenu();
    Save().avatarftue = false;
    Save().avatarftueIndex = AvatarNarrative::kAfterStorePhase;
    Preferences::SetInt(EnumName(TutorialManager::TutorialIds::AVATAR_EQUIP), 1);
    // Without stickers the upgrade button leads to the offer to get some instead of to a
    // confirmation.
    Give(501, 1, 0);
    OpenScreen();
    TapThrough(2);
    Drive(R"(tap FavTeam
             until "Go on, upgrade it!" 2
             tap Actions/Upgrade
             until "Get stickers"
             tap "Cancel"
             until-gone "Go on, upgrade it!" 1
             tap Details/Header/Close
             tap AvatarBar/Back
             until Dashboard)");
    // Leaving this way does not count as finishing, so the lesson can come back on a later visit.
    EXPECT_FALSE(Save().avatarftue);
}

// The lesson's confirmation may be answered after the list that it came from was rebuilt, which leaves the answer
// moot; the next question still has its cancel.
TEST_F(AvatarTest, AMootAnswerToTheLessonsUpgradeLeavesTheNextQuestionItsCancel) {
    StartAtMenu();
    Save().avatarftue = false;
    Save().avatarftueIndex = 1;
    Preferences::SetInt(EnumName(TutorialManager::TutorialIds::AVATAR_EQUIP), 1);
    Give(501, 1, 2);
    OpenScreen();
    TapThrough(2);
    Drive("tap FavTeam");
    TapThrough(1);
    Drive("tap Actions/Upgrade\nuntil \"OK\" 2");
    // Stands in for the list being rebuilt: the card that opened the question is gone before the
    // answer comes.
    Scenes::FindObject("FavTeam")->Destroy();
    Drive("tap \"OK\"\nwait 1");
    // The late answer must not upgrade anything, so the item keeps the level it was given.
    EXPECT_EQ(Provider().GetPlayerAvatarInventory(501)->currentLevel, 1);
    // Neither answer has anything to do here, so what is tested is that Cancel can be tapped and
    // closes the question.
    AlertView::ShowPopupWithTwoOptions("Message", "Leave?", {}, {});
    Drive("tap \"Cancel\"\nuntil-gone \"Leave?\" 2");
}

// What the screens, the bots' outfits, the clubs and the new player's guidance take for granted of the shipped items.
TEST_F(AvatarTest, TheShippedCatalogueHoldsWhatEveryPlayerAndBotNeeds) {
    StartAtMenu();
    const std::vector<Shared<AvatarInventoryData>> items = Provider().GetAvatarInventoryData();
    std::set<int> ids;
    std::set<std::string> assets;
    std::map<ViewSlot, std::set<Rarity>> rarities;
    for (const Shared<AvatarInventoryData>& item : items) {
        SCOPED_TRACE(item->ID);
        EXPECT_NE(item->ID, 0);  // It stands for a random item.
        // Inserting into a set reports false for a value that it already holds, so a repeated id
        // or asset fails here.
        EXPECT_TRUE(ids.insert(item->ID).second);
        EXPECT_TRUE(assets.insert(item->ItemAssetKey).second);
        // The checks below read the entry at index 1, and so do the other cases that edit an
        // item's first step.
        EXPECT_GE(item->Levels.size(), 2u);
        // A key that has no text comes back unchanged, so equality means a missing translation.
        EXPECT_NE(Translate(item->localizationNameKey), item->localizationNameKey);
        rarities[item->ItemCategory].insert(item->subCategory);
    }
    const int startingCoins = Provider().getGameData()->StartingCoin;
    for (const ViewSlot slot : kViewSlots) {
        SCOPED_TRACE(EnumName(slot));
        // Bots are dressed by rarity, so each slot needs items of all four kinds.
        EXPECT_EQ(rarities[slot].size(), 4u);
        const std::vector<Shared<AvatarInventoryData>> ofSlot = Provider().GetAvatarInventoryData(slot);
        // A new player must own something plain in each slot and be able to pay for its first
        // upgrade out of the starting coins.
        const auto starter = std::ranges::find_if(
            ofSlot, [](const auto& item) { return item->IsStarterItem && item->subCategory == Rarity::Normal; });
        ASSERT_NE(starter, ofSlot.end());
        EXPECT_GE(startingCoins, (*starter)->Levels[1].UpgradeAmount);
    }
    for (const Shared<TeamConfig>& club : Hub().getAddressableController()->getTeamsConfig()->Teams) {
        SCOPED_TRACE(club->dspId);
        const Shared<AvatarInventoryData> shirt = Provider().GetAvatarInventoryData(club->avatarId);
        ASSERT_TRUE(shirt);
        EXPECT_EQ(shirt->ItemCategory, ViewSlot::UpperBody);
        EXPECT_GE(startingCoins, shirt->Levels[1].UpgradeAmount);  // The guidance has the player upgrade it.
    }

    std::map<ColorSlot, int> colourGroups;
    for (const SlotColorConfig& group : Provider().GetColorList()->colorconfiguration) {
        ++colourGroups[group.slot];
        // Every group needs a colour with id 0 as its first choice to start from.
        EXPECT_TRUE(FindBy(group.colors, &CharacterViewColorConfig::colorId, 0));
    }
    EXPECT_EQ(colourGroups, (std::map<ColorSlot, int>{{ColorSlot::Skin, 1}, {ColorSlot::Hair, 1}}));

    const Shared<MonetizationData> offers = Provider().GetMonetizationData();
    // Asserted first, because the loop below reads through both offers.
    ASSERT_TRUE(offers->FindAdOffer("extraTime") && offers->FindGemOffer("extraTime"));
    // The values are text, and std::stoi throws on text that does not begin with a number, which
    // also fails the case.
    for (const std::string& seconds :
         {offers->FindAdOffer("extraTime")->value, offers->FindGemOffer("extraTime")->value})
        EXPECT_GT(std::stoi(seconds), 0) << seconds;
    EXPECT_TRUE(FindBy(Provider().getAllLocalNotificationsData(), &PlayfabNotificationData::NotificationId, 28));
}

}  // namespace
}  // namespace strivix
