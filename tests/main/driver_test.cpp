#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "platform/desktop/key_touches.h"
#include "support/game_test.h"

namespace strivix {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, CommandsThatShouldFailDo) {
    Start();
    Drive("until Login/Card/Device\nwait 1\nexpect screen /scene == Menu\nexpect screen /controls contains \"Device\"");

    for (const char* command :
         {"fly", "wait", "wait soon", "wait 1 2", "tap Nothing", "tap \"No such text\"", "until Nothing 0.1",
          "until-gone Login/Card 0.1", "until-scene Game 0.1", "type abc", "expect screen /scene == Boot",
          "expect screen /scen != Boot", "expect screen /scene > 1", "expect screen /controls lacks \"Device\"",
          "steer {\"weather\": 1}", "shot /no/such/folder/shot.png"}) {
        EXPECT_FALSE(driver->Execute(command)["ok"].AsBool()) << command;
    }
}

TEST_F(DriverTest, TheTextCheckTellsAKeyFromAPlayersName) {
    Start();
    Drive("until Login/Card/Device\nwait 1");
    const Ref<Label> label = Scenes::FindObject("Login/Card/Title")->Get<Label>();
    for (const auto& [text, shown] :
         {std::pair{"Dani_07", true}, {"Noa_GK", true}, {"login.no.such.key", false}, {"Wins {0}", false}}) {
        label->SetText(text);
        EXPECT_EQ(driver->Execute("check-texts")["ok"].AsBool(), shown) << text;
    }
}

TEST_F(DriverTest, ATapFailsWhenSomethingElseWouldTakeIt) {
    Start();
    Drive("until Login/Card/Device\nwait 1");
    const Ref<Object> canvas = Instantiate("kit/canvas");
    canvas->Get<Canvas>()->SetSortOrder(1000);
    Instantiate("kit/backdrop", canvas)->SetName("Cover");

    const Json answer = driver->Execute("tap Login/Card/Device");
    EXPECT_NE(answer["error"].AsString().find("Cover would take the touch"), std::string::npos) << answer.Dump();
}

TEST_F(DriverTest, AWatchFailsTheCommandDuringWhichItBreaks) {
    Start();
    Drive("until Login/Card/Device\nwait 1");
    EXPECT_FALSE(driver->Execute("watch screen /no/such/thing == 1")["ok"].AsBool());

    Drive("watch screen /controls contains \"Device\"\nwait 0.5");
    const Json answer = driver->Execute("tap Login/Card/Device");
    EXPECT_NE(answer["error"].AsString().find("the watch broke"), std::string::npos) << answer.Dump();
    EXPECT_TRUE(driver->Execute("wait 0.1")["ok"].AsBool()) << "a broken watch is over";
}

// A key pressed while a fade covers its control, as at the start of a drill, presses it once the fade has gone.
TEST_F(DriverTest, AKeyHeldUnderACoverPressesItsControlOnceUncovered) {
    Start();
    Drive("until Login/Card/Device\nwait 1");
    Scenes::FindObject("Login/Card/Device")->Add<platform::KeyButton>()->key = "Space";
    const Ref<Object> canvas = Instantiate("kit/canvas");
    canvas->Get<Canvas>()->SetSortOrder(1000);
    Instantiate("kit/backdrop", canvas);

    Drive("key Space down\nwait 0.5\nexpect screen /controls lacks \"Device\"");
    canvas->Destroy();
    Drive("wait 0.1\nkey Space up\nuntil-gone Login/Card 5");
}

}  // namespace
}  // namespace strivix
