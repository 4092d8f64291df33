/*
 * Plays the menu's panels as a player would and checks what they report to the code that opened
 * them. A panel is placed under MenuUI in the running scene, and Drive then feeds it a script of
 * waits and taps, during which its callbacks fire into locals of the test. Those locals, or the
 * objects left in the scene, are checked once the script has ended. The crest test needs no
 * script, since its calls answer at once.
 */
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "menus/common/popup.h"
#include "menus/experience/zrk_experience.h"
#include "menus/menus_test.h"
#include "menus/teams/pvp_team_list_ico.h"
#include "menus/teams/select_team_panel.h"

namespace strivix {
namespace {

class PanelsTest : public MenusTest {
protected:
    void SetUp() override { StartAtMenu(); }

    template <class Panel>
    static Ref<Panel> Place(const Template& source) {
        return Instantiate<Panel>(source, Scenes::FindObject("MenuUI"));
    }
};

TEST_F(PanelsTest, ThePickOfTwoClubsReportsToItsLatestOpenerUnlessClosed) {
    const Ref<SelectTeamPanel> panel = Place<SelectTeamPanel>("popups/select_team");
    std::vector<int> picks;
    const auto open = [&](int opener) {
        panel->Init(&Hub(), Team::ALB, Team::OWL,
                    {kNoOwner, [&picks, opener](int side) { picks.push_back(opener + side); }});
    };
    // The second opening replaces the first before anything is tapped. Tapping Team1 reports side
    // 2, so the one pick is 20 + 2 = 22 and nothing from opener 10 arrives.
    open(10);
    open(20);
    Drive("wait 0.1\ncheck-texts\ntap Team1\nuntil-gone SelectTeam 1");
    // This opening ends by Close, so no number in the thirties may join the picks.
    open(30);
    Drive("tap SelectTeam/Box/Close\nuntil-gone SelectTeam 1");
    EXPECT_EQ(picks, std::vector{22});

    // Shown again without being opened, it neither reports nor closes.
    panel->Self()->SetActive(true);
    Drive("wait 0.1\ntap Team0\ntap SelectTeam/Box/Close\nwait 0.1");
    EXPECT_TRUE(panel->Self()->IsActive());
    EXPECT_EQ(picks, std::vector{22});
}

TEST_F(PanelsTest, ACrestComesFromTheListFirstAndOtherwiseFromTheLeague) {
    const Ref<PvPTeamListIco> crests = Object::Create("Crests")->Add<PvPTeamListIco>([](PvPTeamListIco& list) {
        list.teamImages = {{Team::None, Picture("crests/blank")},
                           {Team::ALB, Picture("crests/OWL")},
                           {Team::ALB, Picture("crests/ZEN")}};
    });
    const Ref<Image> image = Object::Create("Crest")->Add<Image>();
    const auto shown = [&](const std::string& code) {
        // Cleared first, so that a picture left from the previous code cannot pass for this one's.
        image->SetOverridePicture({});
        crests->GetTeam(code, image);
        return image->ShownPicture();
    };
    EXPECT_EQ(shown("1"), Picture("crests/OWL"));     // listed, first entry wins
    EXPECT_EQ(shown("2"), Picture("crests/BRF"));     // not listed: the league's crest
    EXPECT_EQ(shown("no"), Picture("crests/blank"));  // unknown: the list's entry for no club
    // Asked by Team, a club without an entry gives false; the league's crest is the fallback of
    // the lookup by code above.
    EXPECT_FALSE(crests->GetTeam(Team::BRF, image));
}

TEST_F(PanelsTest, APopupClosesWhileTheGameIsPausedAndThenIsGone) {
    const Ref<Object> screen = Object::Create("Popup", Scenes::FindObject("MenuUI"));
    screen->Add<CanvasGroup>();
    const Ref<Widget> box = Object::Create("Box", screen)->Add<Widget>();
    const Ref<Popup> popup = screen->Add<Popup>([&](Popup& added) { added.rect = box; });
    // With scaled time standing still, a popup that opened or closed by it would never finish and
    // its object would stay in the scene.
    Time::SetScale(0);
    popup->Initialize(&Hub());
    Drive("wait 0.5");
    popup->closePopup();
    Drive("wait 0.5");
    Time::SetScale(1);
    EXPECT_FALSE(screen);
}

TEST_F(PanelsTest, TheFanZoneOpensAndCloses) {
    bool hasOpened = false;
    Place<ZRK_Experience>("popups/experience")->Initialize(&Hub(), {kNoOwner, [&] { hasOpened = true; }});
    Drive("wait 1\ncheck-texts\ntap Tickets\ntap Experience/Box/Close\nuntil-gone Tickets 1");
    EXPECT_TRUE(hasOpened);
}

}  // namespace
}  // namespace strivix
