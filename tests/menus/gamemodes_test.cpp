/*
 * Opens the mode screen from the menu and checks which modes can be used while tutorials are
 * forgotten or completed. The fixture sets the season data in its constructor, before a test
 * starts the game, so all of them run with the same season.
 */
#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "menus/menus_test.h"

namespace strivix {
namespace {

class GamemodesTest : public MenusTest {
protected:
    GamemodesTest() { OverrideTitleData("PVP_SeasonData", R"({"seasonID": 0})"); }

    void OpenModes() { Drive("tap Play\nuntil Gamemodes\nwait 1\ncheck-texts"); }
    static bool IsOpen(const std::string& mode) {
        return Scenes::FindObject("Cards/" + mode)->Get<Button>()->IsUsable();
    }
};

TEST_F(GamemodesTest, ANewPlayerIsPointedAtTheCareerWithNoWayBack) {
    StartAtMenu();
    Forget(FIRST_MATCH);
    Forget(FIRST_PVP_MATCH);
    OpenModes();
    EXPECT_TRUE(IsOpen("Career") && IsShown("Career/Pointer"));
    EXPECT_TRUE(IsOpen("Online"));
    EXPECT_TRUE(!IsOpen("Events") && IsShown("Events/Lock"));
    // Back is missing while both first matches are still to be played. With only the career's
    // forgotten, the next test leaves through it.
    EXPECT_FALSE(IsShown("Gamemodes/Bar/Back"));
}

TEST_F(GamemodesTest, EventsWaitForTheFirstCareerMatch) {
    StartAtMenu();
    Forget(FIRST_MATCH);
    OpenModes();
    EXPECT_FALSE(IsOpen("Events"));

    TutorialManager::instance->MarkTutorialAsCompleted(FIRST_MATCH);
    // Completing the tutorial is followed by leaving and entering again, so that the cards are set
    // up from the new state. The double tap must still end on the dashboard.
    Drive("double-tap Gamemodes/Bar/Back\nuntil Dashboard\nwait 1");
    OpenModes();
    EXPECT_TRUE(IsOpen("Events") && !IsShown("Events/Lock"));
}

TEST_F(GamemodesTest, ACareerPressLogsTheLevelThatItOpens) {
    StartAtMenu(R"({"gameData": {"currentLevel": 4}})");
    OpenModes();
    std::string log;
    const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
    XDebug::AddMask(Mask::UI);
    Drive("tap Cards/Career\nwait 1");
    XDebug::ClearMask();
    // The newline is part of the text sought, so a longer number such as 40 would not match.
    EXPECT_TRUE(Contains(log, "Career pressed 4\n")) << log;
}

}  // namespace
}  // namespace strivix
