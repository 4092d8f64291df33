#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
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

}  // namespace
}  // namespace strivix
