/*
 * Works the settings popup and its neighbours through scripted taps and checks what is heard,
 * shown and stored. Most tests open the settings from the menu, change something, then close and
 * reopen the popup, because its state is read anew on opening. The account tests first steer the
 * outside world, choosing how the sign-in ends or what the service answers, and that steering has
 * to be in place before the tap that triggers the request.
 */
#include "app/records/settings_data.h"
#include "app/ui/overlay_view.h"
#include "match_ui/audio/i_audio_controller.h"
#include "menus/menus_test.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

class SettingsTest : public MenusTest {
protected:
    void OpenSettings() {
        StartAtMenu();
        Drive("wait 1\ntap SettingsButton\nwait 1");
    }
    // The tap on LinkGoogle brings up a question, and signing in starts with its Ok. The closing
    // wait leaves time for the answer and the message that Dismiss then taps away.
    void Link() { Drive("tap LinkGoogle\nwait 0.6\ntap TwoOptions/Box/Buttons/Ok\nwait 2"); }
    void Dismiss() { Drive("tap OneOption/Box/Buttons/Ok\nwait 1"); }
};

TEST_F(SettingsTest, VolumesAreHeardAtOnceAndSurviveTheExit) {
    OpenSettings();
    Drive("tap Music/Volume");
    EXPECT_NEAR(Hub().getAudioController()->GetMusicVolume(), 0.5f, 0.02f);
    Drive("tap Settings/Box/Close\nwait 1");
    // Changes the volume behind the settings' back, so the 0.5 found after SetSettingsData can
    // come from the stored settings alone and not from what was still playing.
    Hub().getAudioController()->SetMusicVolume(1);
    Dashboard().SetSettingsData();
    EXPECT_NEAR(Hub().getAudioController()->GetMusicVolume(), 0.5f, 0.02f);
    EXPECT_EQ(Hub().getAudioController()->GetSFXVolume(), 1);
}

TEST_F(SettingsTest, SettingsThatCannotBeReadLeaveTheStickSwitchesAsTheyAre) {
    OpenSettings();
    // Both switches start at Off, and each change has to be confirmed. Moving them to On matters:
    // a fall back to the starting state would show Off and be noticed below.
    Drive(
        "tap DynamicJoystick/Switch/Off\nwait 0.5\ntap TwoOptions/Box/Buttons/Ok\nwait 0.5\ntap "
        "Mirror/Switch/Off\nwait 0.5\ntap TwoOptions/Box/Buttons/Ok\nwait 0.5");
    ASSERT_TRUE(IsShown("DynamicJoystick/Switch/On") && IsShown("Mirror/Switch/On"));
    Drive("tap Settings/Box/Close\nwait 1");
    // One text is JSON cut short, the other is empty. Neither may reset the switches when the
    // popup opens again.
    for (const char* stored : {"{\"joystick\": ", ""}) {
        Provider().SetString(SettingsData::kKey, stored);
        Drive("tap SettingsButton\nwait 1");
        EXPECT_TRUE(IsShown("DynamicJoystick/Switch/On")) << stored;
        EXPECT_TRUE(IsShown("Mirror/Switch/On")) << stored;
        Drive("tap Settings/Box/Close\nwait 1");
    }
}

TEST_F(SettingsTest, ACancelledLinkCanBeTriedAgainAndALinkedAccountIsNotAsked) {
    OpenSettings();
    Drive(R"(steer {"signIn": "Cancel"})");
    Link();
    // A cancelled sign-in must also take away the busy overlay, or the second try could not be
    // tapped.
    EXPECT_FALSE(IsShown("OverlayCanvas/Busy"));
    Dismiss();

    Drive(R"(steer {"signIn": "Accept"})");
    Link();
    ExpectText("successfully.linked");
    Dismiss();
    Drive("tap Settings/Box/Close\nwait 1\ntap SettingsButton\nwait 2");
    EXPECT_FALSE(IsShown("LinkGoogle") || IsShown("LinkWith"));
}

/// Linking a Google account that already opens another game leaves that game behind, so it is asked as the delete
/// question is, and a yes links all the same.
TEST_F(SettingsTest, LinkingAnAccountThatOpensAnotherGameAsksInTheWarningColours) {
    StartAtMenu();
    // Claims the provider's account for another player, straight at the embedded service and past
    // the game's own session. The sign-in accepted below then meets an account that is already
    // taken.
    ServiceCaller{*Outside().EmbeddedService()}.Call(protocol::LoginWithProvider{
        .code = std::string(protocol::kLocalCodePrefix) + "alex.rivera", .createAccount = true});
    Drive(R"(steer {"signIn": "Accept"}
             wait 1
             tap SettingsButton
             wait 1
             tap LinkGoogle
             wait 0.6
             tap TwoOptions/Box/Buttons/Ok
             until DeleteData/Box/Buttons/Ok 3)");
    ExpectText("curret.id.already.exist");
    Drive("wait 1\ncheck-texts\ncheck-controls\ntap DeleteData/Box/Buttons/Ok");
    ExpectText("successfully.linked");
}

TEST_F(SettingsTest, AnAnswerWithoutTheAccountOffersNoLink) {
    StartAtMenu();
    // The service still answers, but with an empty object, so the popup cannot tell whether an
    // account is linked and offers nothing.
    Drive(R"(steer {"bodies": {"GetAccountInfo": "{}"}})");
    Drive("wait 1\ntap SettingsButton\nwait 2");
    EXPECT_FALSE(IsShown("LinkGoogle"));
    // An empty map lifts the replacement, and the popup asks again when it is reopened.
    Drive(R"(steer {"bodies": {}})");
    Drive("tap Settings/Box/Close\nwait 1\ntap SettingsButton\nwait 2");
    EXPECT_TRUE(IsShown("LinkGoogle"));
}

TEST_F(SettingsTest, TheTutorialCanBeReplayed) {
    OpenSettings();
    Drive("tap ReplayTutorial\nuntil-scene InteractiveTutorial\nwait 2");
    EXPECT_EQ(Preferences::GetInt(TutorialManager::IS_REPLAYING_TUTORIAL_PP), 1);
}

TEST_F(SettingsTest, TheRatingPopupCallsBackOnce) {
    StartAtMenu();
    int closings = 0;
    OverlayView::ShowRateUS(&Hub(), {kNoOwner, [&] { ++closings; }});
    Drive("wait 1\ntap \"RATE US\"\nwait 1");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsShown("RateUs"));
}

}  // namespace
}  // namespace strivix
