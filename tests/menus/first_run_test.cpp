/*
 * Follows a player who has no name or club through the first screens, and checks the rules and
 * data that those screens rest on. StartWithoutNameOrClub prepares such a save and stops at the
 * name form, which Type and CanConfirm then work. Other tests begin with a saved name or club that
 * is no longer accepted and must be led back to the same screens. The last two tap nothing and go
 * through the proposed names and the league's clubs one by one.
 */
#include <set>

#include "app/localisation/profanity_controller.h"
#include "app/localisation_keys.h"
#include "app/utilities/x_debug.h"
#include "avatar/avatar_inventory_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/menus_test.h"
#include "menus/teams/teams_config.h"
#include "menus/teams/teams_view.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

class FirstRunTest : public MenusTest {
protected:
    void StartWithoutNameOrClub() {
        // Both the save and the tutorial record are reset, since the name and club step and the
        // avatar step each have their own entry there. The player then lands on Username and not
        // on the menu.
        StartLoaded(R"({"username": "", "gameData": {"favoriteTeam": "", "ftueIndex": 0, "avatarftue": false}})");
        Forget(NAME_AND_TEAM);
        Forget(AVATAR_EQUIP);
        ListenUntil("Username");
    }

    // The field may hold a proposed name or the one typed before, so it is emptied first. Sixteen
    // erasures cover the longest name used here, ABCDEFGHIJKLMNOP.
    void Type(const std::string& name) { Drive("tap NameField\nerase 16\ntype " + name + "\nsubmit"); }
    // Tells whether the button takes a press, not how it looks: for a name of the wrong length it
    // is still true while the face looks refused.
    static bool CanConfirm() { return Scenes::FindObject("Form/Buttons/Confirm")->Get<Button>()->IsInteractable(); }
    static int ClubButtons() { return static_cast<int>(Scenes::FindAll<TeamView>().size()); }
};

TEST_F(FirstRunTest, LeadsThroughNameAndClubToTheAvatarButtonDespiteDoubleTaps) {
    StartWithoutNameOrClub();
    EXPECT_TRUE(CanConfirm()) << "a name is proposed";
    Type("Marta");
    // The second press falls while the screen changes and must not act on the club screen that
    // follows.
    Drive("double-tap Form/Buttons/Confirm");
    ListenUntil("Teams");
    EXPECT_EQ(ClubButtons(), 20);
    EXPECT_FALSE(IsShown("Teams/Bar/Back"));

    Drive("tap Row1/OWL\ndouble-tap Proceed\nuntil AvatarStep\nwait 2");
    // The steps after the club must leave one control in reach, AvatarButton, with the name and
    // the club's id already in the save.
    Drive(R"(expect save /player/username == "Marta"
             expect save /player/gameData/favoriteTeam == "15"
             expect screen /controls size 1
             expect screen /controls contains "AvatarButton")");
    EXPECT_TRUE(TutorialManager::instance->IsTutorialCompleted(NAME_AND_TEAM));
    EXPECT_EQ(ClubButtons(), 0);
}

TEST_F(FirstRunTest, RefusesBadNamesAndSavesNothing) {
    StartWithoutNameOrClub();
    // Taken while the proposed name is in the field, so it is the colour of a usable button.
    const Color usableFace = Scenes::FindObject("Form/Buttons/Confirm")->Get<Image>()->GetColor();
    // A name of the wrong length looks refused, and Confirm stays in reach to say why.
    for (const auto& [name, looksUsable, reason] :
         {std::tuple<const char*, bool, const char*>{"ab", false,
                                                     LocalisationKeys::USERNAME_CANNOT_HAVE_LESS_CHARACTERS},
          {"12a", true, ""},
          {"ninechars", true, ""},
          {"tenletters", false, LocalisationKeys::USERNAME_CANNOT_HAVE_MORE_CHARACTERS},
          {"ABCDEFGHIJKLMNOP", false, LocalisationKeys::USERNAME_CANNOT_HAVE_MORE_CHARACTERS},
          {"123", true, "atleast.one.alphabet"},
          {"Tom&Ann", true, "username.not.allowed"},
          {"shit", true, "username.not.allowed"}}) {
        Type(name);
        EXPECT_TRUE(CanConfirm()) << name;
        const Ref<Object> confirm = Scenes::FindObject("Form/Buttons/Confirm");
        EXPECT_EQ(confirm->Get<Image>()->GetPicture().key, looksUsable ? "kit/button" : "kit/button_pressed") << name;
        EXPECT_EQ(confirm->GetInChildren<Label>()->GetColor().a, looksUsable ? 1 : 0.5f) << name;
        EXPECT_EQ(confirm->Get<Image>()->GetColor() == usableFace, looksUsable) << name;
        // An accepted name is not confirmed, because that would save it and leave the form before
        // the remaining cases.
        if (std::string_view(reason).empty()) continue;
        Drive("expect screen /labels contains {\"text\":\"3 to 9 characters. Other players will see it.\"}");
        Drive("tap Form/Buttons/Confirm");
        ExpectText(reason);
        Drive("wait 0.5\ntap \"OK\"\nwait 1");
    }
    EXPECT_EQ(Dashboard().getCurrentPlayer()->username, "");
}

TEST_F(FirstRunTest, AClubThatLeftTheLeagueIsChosenAgain) {
    StartAtMenu(R"({"gameData": {"favoriteTeam": "99", "ftueIndex": 2}})");
    ExpectText("NewSeason_ChooseNewTeam");
    // Checked before the message is answered: by then the save already names a club of the league,
    // so nothing behind the alert has to work with the unknown id 99.
    EXPECT_TRUE(Hub().getAddressableController()->getTeamsConfig()->Find(Save().favoriteTeam));
    Drive(
        "tap \"OK\"\nuntil Teams\nwait 1\ntap Row0/BRF\ntap Proceed\nuntil Dashboard\nwait 1\ntap Play\nuntil "
        "Gamemodes");
    EXPECT_EQ(Save().favoriteTeam, "2");
}

TEST_F(FirstRunTest, TheMenuAndTheClubScreenLogEachStageOfTheirWiring) {
    StartAtMenu();
    std::string log;
    const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
    // The lines looked for belong to the Game channel, so it is switched on before Reopen and the
    // mask is cleared again before the checks.
    XDebug::AddMask(Mask::Game);
    Reopen();
    Dashboard().ActivateTeamsView();
    XDebug::ClearMask();
    // Gives the first place of a line, or npos if it is missing. As npos is the largest value, a
    // missing line fails the comparison in which it stands on the left. The last line never stands
    // there, so it needs its own check at the end.
    const auto at = [&](std::string_view line) { return log.find(line); };
    ASSERT_NE(at("Assigning listeners to buttons on dashboard screen"), std::string::npos);
    EXPECT_LT(at("Assigning listeners to buttons on dashboard screen"),
              at("Remove all listeners from buttons on dashboard screen"));
    EXPECT_LT(at("Remove all listeners from buttons on dashboard screen"), at("Initializing teams view"));
    EXPECT_LT(at("Initializing teams view"), at("Teams addition complete "));
    EXPECT_LT(at("Teams addition complete "), at("Adding listener to proceed button "));
    EXPECT_LT(at("Adding listener to proceed button "), at("Activating teams view "));
    EXPECT_NE(at("Activating teams view "), std::string::npos);
}

TEST_F(FirstRunTest, AForbiddenNameIsNeverShownAndMustBeChanged) {
    StartAtMenu(R"({"username": "shit"})");
    ExpectText("Force_Username_Change_Message");
    // The refused name must be absent from the labels even while the alert about it is open. After
    // the change the dashboard shows the new one.
    Drive("expect screen /labels lacks \"shit\"\ntap \"OK\"\nuntil Username\nwait 1");
    Type("Marta");
    Drive("tap Form/Buttons/Confirm\nuntil Dashboard\nuntil \"Marta\"");
}

TEST_F(FirstRunTest, EveryProposedNameWouldBeAccepted) {
    StartAtMenu();
    // With an empty list the loop would pass without checking anything.
    ASSERT_FALSE(Provider().GetNamesData().empty());
    for (const std::string& name : Provider().GetNamesData()) {
        // The limits are those of the name form, counted in UTF-16 units and not bytes, so an
        // accented letter such as é counts as one.
        EXPECT_TRUE(Utf16Length(name) >= 3 && Utf16Length(name) <= 9) << name;
        EXPECT_TRUE(ProfanityController::Instance()->ValidateComplex(name)) << name;
    }
}

/// The save, the online display name and the events keep a club by its id, and the avatar wears its shirt.
TEST_F(FirstRunTest, EveryShippedClubCanBeStoredShownAndWorn) {
    StartAtMenu();
    const Shared<TeamsConfig> league = Hub().getAddressableController()->getTeamsConfig();
    ASSERT_EQ(league->Teams.size(), 20u);
    std::set<std::string> ids;
    std::set<Team> teams;
    for (const Shared<TeamConfig>& club : league->Teams) {
        const std::string& id = club->dspId;
        // An id is a string of digits other than "0", so no club can be taken for a missing
        // choice.
        EXPECT_TRUE(!id.empty() && id != "0" && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; }))
            << club->name << " has the id \"" << id << "\"";
        // insert reports false in `second` for a value already present, so a shared id fails here,
        // and a shared Team two lines below.
        EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_NE(club->Team, Team::None) << id;
        EXPECT_TRUE(teams.insert(club->Team).second) << id;
        EXPECT_TRUE(club->Icon && club->SmallIcon) << id;
        // The league keeps a separate list of ids, and a club added to Teams must be entered there
        // too.
        EXPECT_TRUE(std::ranges::any_of(league->teamIds.Teams, [&](const TeamID& entry) { return entry.IdTeam == id; }))
            << id;
        const Shared<AvatarInventoryData> shirt = Provider().GetAvatarInventoryData(club->avatarId);
        EXPECT_TRUE(shirt && shirt->ItemCategory == ViewSlot::UpperBody) << id;
    }
}

}  // namespace
}  // namespace strivix
