#include "menus/experience/zrk_experience.h"
#include "menus/menus_test.h"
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
    open(10);
    open(20);
    Drive("wait 0.1\ncheck-texts\ntap Team1\nuntil-gone SelectTeam 1");
    open(30);
    Drive("tap SelectTeam/Box/Close\nuntil-gone SelectTeam 1");
    EXPECT_EQ(picks, std::vector{22});
}

TEST_F(PanelsTest, TheFanZoneOpensAndCloses) {
    bool hasOpened = false;
    Place<ZRK_Experience>("popups/experience")->Initialize(&Hub(), {kNoOwner, [&] { hasOpened = true; }});
    Drive("wait 1\ncheck-texts\ntap Tickets\ntap Experience/Box/Close\nuntil-gone Tickets 1");
    EXPECT_TRUE(hasOpened);
}

}  // namespace
}  // namespace strivix
