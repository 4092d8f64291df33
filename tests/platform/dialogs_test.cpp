// The rewarded video's placeholder and the account chooser, through real touches.
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "main/desktop/desktop.h"
#include "support/world_test.h"

namespace strivix::platform {
namespace {

using engine::ScreenItem;
using testing::ElementsAre;

class DialogsTest : public engine::WorldTest, public engine::Tracked {
protected:
    DialogsTest() {
        Spawn(R"({"Canvas": {"sortOrder": 1000}, "children": [{"name": "Game", "Image": {}, "Button": {}}]})");
        desktop.ads.onDisplayed.Add(this, [this] { reports.emplace_back("displayed"); });
        desktop.ads.onDisplayFailed.Add(this, [this] { reports.emplace_back("failed"); });
        desktop.ads.onRewardReceived.Add(this, [this] { reports.emplace_back("reward"); });
        desktop.ads.onHidden.Add(this, [this] { reports.emplace_back("hidden"); });
        desktop.ads.Initialize({});
    }

    void ShowVideo() {
        desktop.ads.Load("unit");
        RunFrames();
        desktop.ads.Show("unit", "AdContinue");
        RunFrames(2);
    }

    std::vector<std::string> Controls() const {
        std::vector<std::string> texts;
        for (const ScreenItem& control : engine::ReachableControls()) texts.push_back(control.text);
        return texts;
    }

    void Tap(std::string_view text) {
        const std::vector<ScreenItem> controls = engine::ReachableControls();
        const auto control = std::ranges::find(controls, text, &ScreenItem::text);
        ASSERT_NE(control, controls.end()) << text;
        for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            engine::Input::Get().FeedTouch(0, phase, (control->rect.min + control->rect.max) / 2.0F);
        }
        RunFrames(4);
    }

    void StartSignIn() {
        desktop.signIn.Start({this, [this](const SignInResult& result) {
                                  const bool cancelled = result.status == SignInResult::Status::Cancelled;
                                  reports.push_back(cancelled ? "cancelled" : result.account.displayName);
                              }});
        RunFrames(2);
    }

    engine::TemporaryFolder data;
    Desktop& desktop = Desktop::Install({.dataFolder = data.Location(), .locale = "es"});
    std::vector<std::string> reports;
};

TEST_F(DialogsTest, AVideoBlocksTheGameAndRewardsBeforeItClosesEvenWhilePaused) {
    engine::Time::SetScale(0);
    ShowVideo();
    EXPECT_THAT(Controls(), ElementsAre("Cerrar sin recompensa"));
    RunFor(5.2);
    EXPECT_THAT(reports, ElementsAre("displayed", "reward", "hidden"));
    EXPECT_THAT(Controls(), ElementsAre(""));

    desktop.ads.Show("unit", "used up");
    RunFrames();
    EXPECT_EQ(reports.back(), "failed");
}

TEST_F(DialogsTest, AVideoClosedEarlyGivesNoReward) {
    ShowVideo();
    Tap("Cerrar sin recompensa");
    RunFor(6);
    EXPECT_THAT(reports, ElementsAre("displayed", "hidden"));
}

TEST_F(DialogsTest, TheChooserAsksOnlyWhileNobodyIsSignedIn) {
    StartSignIn();
    Tap("Sam Okafor");
    StartSignIn();
    desktop.signIn.SignOut();
    StartSignIn();
    Tap("Cancelar");
    EXPECT_THAT(reports, ElementsAre("Sam Okafor", "Sam Okafor", "cancelled"));
}

}  // namespace
}  // namespace strivix::platform
