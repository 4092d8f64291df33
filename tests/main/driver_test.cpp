#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/constants.h"
#include "app/ui/guidance/canvas_reorder.h"
#include "app/ui/guidance/narrative_base.h"
#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/plane.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "main/driver/control_check.h"
#include "match/game_controller.h"
#include "platform/desktop/key_touches.h"
#include "support/game_test.h"

namespace strivix {
namespace {

using testing::Ge;
using testing::IsEmpty;
using testing::SizeIs;

/// That a check's answer names the fault, or, without one, that the check passed.
void ExpectFault(const Json& answer, const char* fault, const char* what) {
    if (fault) {
        EXPECT_NE(answer["error"].AsString().find(fault), std::string::npos) << what << answer.Dump();
    } else {
        EXPECT_TRUE(answer["ok"].AsBool()) << what << answer.Dump();
    }
}

using DriverTest = GameTest;

class FigureGuidance : public NarrativeBase {
public:
    int StepNumber(const CanvasReorder& step) const override { return step.shopFTUE; }
};

ENGINE_COMPONENT(FigureGuidance);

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

TEST_F(DriverTest, ALevelAskedForBeforeTheDashboardIsInLoadsOnceItIs) {
    options.save = Json::Parse("{}");  // A returning player, whose menu comes in without a tap.
    Start();
    const Json answer = driver->Execute("play-level 12");
    ASSERT_TRUE(answer["ok"].AsBool()) << answer.Dump();
    Drive("until-true match /playing == true");
    EXPECT_EQ(GameController::loadedlevel, 12);
}

// A script names what it taps and expects in English, and runs in every language.
TEST_F(DriverTest, AScriptsEnglishWordsAreFoundInThePlayersLanguage) {
    options.desktop.locale = "fr-FR";
    Start();
    Drive("until \"Play on this device\"\nwait 1");
    const Ref<Label> title = Scenes::FindObject("Login/Card/Title")->Get<Label>();
    for (const auto& [shown, named, found] :
         {std::tuple{"Niveau 12", "Level 12", true},
          {"Niveau 12", "Level 13", false},
          {"Tu as reçu 40 pièces en échange.", "You have been given 40 coins for them.", false},
          {"Certains de tes objets ont quitté le jeu. Tu as reçu 40 pièces en échange.",
           "Some of your items have left the game. You have been given 40 coins for them.", true}}) {
        title->SetText(shown);
        const std::string quoted = Json(named).Dump();
        EXPECT_EQ(driver->Execute("until " + quoted + " 0.1")["ok"].AsBool(), found) << shown << " / " << named;
        EXPECT_EQ(driver->Execute("expect screen /labels contains {\"text\":" + quoted + "}")["ok"].AsBool(), found)
            << shown << " / " << named;
    }
    EXPECT_TRUE(driver->Execute("tap \"Play on this device\"")["ok"].AsBool());
}

// With every screen to be checked, a tap on a screen that fails the checks fails, once for that screen.
TEST_F(DriverTest, EveryScreenThatATapActsOnIsCheckedOnce) {
    options.checkEveryScreen = true;
    Start();
    Drive("until Login/Card/Device\nwait 1");
    Scenes::FindObject("Login/Card/Title")->Get<Label>()->SetText("login.no.such.key");
    ExpectFault(driver->Execute("tap Login/Card/Google"), "the screen before this tap fails the checks", "a key shown");
    ExpectFault(driver->Execute("tap Login/Card/Google"), nullptr, "the same screen again");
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

// Words are looked up, to find a key shown as itself; a count or a sign, which holds no letter, is not.
TEST_F(DriverTest, TheTextCheckLooksUpOnlyWords) {
    StartAtMenu();
    const Ref<Label> label = Scenes::FindObject("ProfileButton/PlayerName")->Get<Label>();
    XDebug::AddMask(Mask::Localization);
    std::vector<std::string> lookedUp;
    const ScopedLogSink sink{[&lookedUp](LogLevel, std::string_view line) {
        if (line.find("[Robin]") == std::string_view::npos) lookedUp.emplace_back(line);
    }};
    for (const char* text : {"!", "0", "-22%", "3 / 5", "\u00d72", "12:30"}) {
        label->SetText(text);
        EXPECT_TRUE(driver->Execute("check-texts")["ok"].AsBool()) << text;
    }
    const std::size_t others = lookedUp.size();
    label->SetText("Noa_GK");
    Drive("check-texts");
    XDebug::RemoveMask(Mask::Localization);
    ASSERT_GT(lookedUp.size(), others);
    for (const std::string& line : lookedUp) {
        for (const char* text : {"[!]", "[0]", "[-22%]", "[3 / 5]", "[\u00d72]", "[12:30]"}) {
            EXPECT_EQ(line.find(text), std::string::npos) << line;
        }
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

TEST_F(DriverTest, ATapOnAControlThatAListsEdgeCutsLandsOnThePartThatShows) {
    Start();
    Drive("until Login/Card/Device\nwait 1");
    Content::AddFile("templates/driver_test/cut_list.json", R"({"template": "kit/canvas", "children": [
        {"name": "Viewport", "Widget": {"size": [600, 200]}, "Mask": {}, "children": [
          {"name": "Half", "Widget": {"size": [600, 200], "position": [0, -150]}, "Image": {"color": "go"},
           "Button": {}}]}]})");
    Instantiate("driver_test/cut_list")->Get<Canvas>()->SetSortOrder(1000);
    int taps = 0;
    Scenes::FindObject("Viewport/Half")->Get<Button>()->SetOnClick({kNoOwner, [&taps] { ++taps; }});
    Drive("tap Viewport/Half");
    EXPECT_EQ(taps, 1);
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

// A key taps a button as it goes down, as a finger would at that moment, so that a fade that comes while the key is
// still down, as after a goal, takes nothing from it.
TEST_F(DriverTest, AKeyPressesItsButtonThoughACoverComesBeforeTheKeyLifts) {
    Start();
    Drive("until Login/Card/Device\nwait 1");
    Scenes::FindObject("Login/Card/Device")->Add<platform::KeyButton>()->key = "Escape";
    Drive("key Escape down\nwait 0.05");
    const Ref<Object> canvas = Instantiate("kit/canvas");
    canvas->Get<Canvas>()->SetSortOrder(1000);
    Instantiate("kit/backdrop", canvas);
    Drive("wait 0.1\nkey Escape up\nuntil-gone Login/Card 5");
}

// A finger could press a button round a picture over its middle, and so can a key.
TEST_F(DriverTest, AKeyPressesAButtonWhoseMiddleIsCovered) {
    Start();
    Drive("until Login/Card/Device\nwait 1");
    const Ref<Object> device = Scenes::FindObject("Login/Card/Device");
    device->Add<platform::KeyButton>()->key = "Escape";
    const Ref<Object> canvas = Instantiate("kit/canvas");
    canvas->Get<Canvas>()->SetSortOrder(1000);
    const Ref<Widget> patch = Instantiate("kit/backdrop", canvas)->Get<Widget>();
    const Rect button = device->Get<Widget>()->ScreenRect();
    patch->SetAnchors(Vec2(0), Vec2(0));
    patch->SetPivot(Vec2(0.5f));
    patch->SetSize(button.Size() * 0.3f / Canvas::ScaleFactor());
    patch->SetAnchoredPosition(button.Center() / Canvas::ScaleFactor());
    Drive("wait 0.1\nkey Escape down\nwait 0.1\nkey Escape up\nuntil-gone Login/Card 5");
}

/// What the control check makes of a widget laid over the login screen's device button, in canvas units from the
/// button's bottom-left corner.
struct Overlay {
    const char* name;
    const char* source;
    Vec2 offset;
    Vec2 size;
    const char* fault;  ///< Part of the failure, or null where the check passes.
    bool nested = false;
    const char* tag = "";
    int sortOrder = 1000;  ///< That of its canvas; the login screen's is 0.
};

TEST_F(DriverTest, TheControlCheckFindsSmallAndHiddenControls) {
    Start();
    Drive("until Login/Card/Device\nwait 1\ncheck-controls");
    const Ref<Object> device = Scenes::FindObject("Login/Card/Device");
    const Rect rect = device->Get<Widget>()->ScreenRect();
    const float scale = Canvas::ScaleFactor();

    for (const Overlay& overlay : {
             Overlay{"Small", "kit/button", {-400, 0}, {200, 80}, "is 200x80 px at 1080 lines, under 96 across"},
             Overlay{"Half", "kit/button", {-100, 0}, {354, 118}, "Device lies under"},
             Overlay{"Info", "kit/info_button", {8, 8}, {96, 96}, nullptr, true},
             Overlay{"Speech", "kit/panel", {0, 0}, {200, 60}, "Device is hidden by", false, kCalloutTag.data()},
             Overlay{"Beside", "kit/panel", {-210, 0}, {200, 60}, nullptr, false, kCalloutTag.data()},
             Overlay{"Behind", "kit/panel", {0, 0}, {200, 60}, nullptr, false, kCalloutTag.data(), -1},
             Overlay{"Dialog", "kit/dialog", {0, 0}, {0, 0}, nullptr},
         }) {
        const Ref<Object> canvas = Instantiate("kit/canvas");
        canvas->Get<Canvas>()->SetSortOrder(overlay.sortOrder);
        const Ref<Object> laid = Instantiate(overlay.source, overlay.nested ? device : canvas);
        laid->SetName(overlay.name);
        laid->SetTag(overlay.tag);
        if (overlay.size != Vec2(0)) {
            const Ref<Widget> widget = laid->Get<Widget>();
            const Vec2 corner = overlay.nested ? Vec2(0) : rect.min / scale;
            widget->SetAnchors(Vec2(0), Vec2(0));
            widget->SetPivot(Vec2(0));
            widget->SetSize(overlay.size);
            widget->SetAnchoredPosition(corner + overlay.offset);
        }
        const Json answer = driver->Execute("check-controls");
        if (overlay.fault) {
            EXPECT_NE(answer["error"].AsString().find(overlay.fault), std::string::npos)
                << overlay.name << answer.Dump();
        } else {
            EXPECT_TRUE(answer["ok"].AsBool()) << overlay.name << answer.Dump();
        }
        canvas->Destroy();
        laid->Destroy();
        driver->Execute("wait 0.1");
    }
}

// Words that a callout hides are found, on a locked button too, on what a step lifts above its backdrop, and on what
// the step's backdrop only dims; those that an opaque backdrop covers are not.
TEST_F(DriverTest, TheControlCheckFindsWordsThatACalloutHides) {
    Start();
    Drive("until Login/Card/Device\nwait 1\ncheck-controls");
    const float scale = Canvas::ScaleFactor();
    const auto layOver = [&](const char* path, const char* name, const char* source, int order) {
        const Rect rect = Scenes::FindObject(path)->Get<Widget>()->ScreenRect();
        const Ref<Object> canvas = Instantiate("kit/canvas");
        canvas->Get<Canvas>()->SetSortOrder(order);
        const Ref<Object> laid = Instantiate(source, canvas);
        laid->SetName(name);
        if (std::string_view(source) == "kit/panel") {
            laid->SetTag(kCalloutTag.data());
            const Ref<Widget> widget = laid->Get<Widget>();
            widget->SetAnchors(Vec2(0), Vec2(0));
            widget->SetPivot(Vec2(0));
            widget->SetSize(rect.Size() / scale);
            widget->SetAnchoredPosition(rect.min / scale);
        }
        return canvas;
    };
    const auto check = [&](const char* fault, const char* what) {
        ExpectFault(driver->Execute("check-controls"), fault, what);
    };

    {
        const Ref<Object> speech = layOver("Login/Card/Title", "Speech", "kit/panel", 1001);
        check("Title (", "a title under a callout");
        const Ref<Object> backdrop = layOver("Login/Card/Title", "Backdrop", "kit/backdrop", 999);
        check(nullptr, "a title behind an opaque backdrop");
        const Ref<Image> dim = backdrop->GetInChildren<Image>();
        dim->SetPicture({});
        dim->SetColor({0, 0, 0, 0.75f});
        check("Title (", "a title that a step's backdrop dims");
        dim->SetColor(kClear);
        check("Title (", "a title behind a clear backdrop that only stops touches");
        const Ref<Canvas> lift = Scenes::FindObject("Login/Card/Title")->GetOrAdd<Canvas>();
        lift->SetSortsItself(true);
        lift->SetSortOrder(1000);
        check("Title (", "a title lifted above the backdrop");
        lift->SetSortsItself(false);
        backdrop->Destroy();
        speech->Destroy();
    }
    driver->Execute("wait 0.1");

    const Ref<Control> device = Scenes::FindObject("Login/Card/Device")->Get<Control>();
    device->SetInteractable(false);
    layOver("Login/Card/Device", "Speech", "kit/panel", 1001);
    check("\") is hidden by", "a locked button under a callout");
}

// Behind a step's backdrop no touch reaches a control, but a callout over it, or over a picture, still hides what the
// player looks for; one over a part that the screen lets a speech cover hides nothing that matters.
TEST_F(DriverTest, TheControlCheckFindsWhatACalloutHidesBehindABackdrop) {
    Start();
    Drive("until Login/Card/Device\nwait 1\ncheck-controls");
    const float scale = Canvas::ScaleFactor();
    const Ref<Object> backdrop = Instantiate("kit/canvas");
    backdrop->Get<Canvas>()->SetSortOrder(999);
    const Ref<Image> dim = Instantiate("kit/backdrop", backdrop)->Get<Image>();
    dim->SetPicture({});
    dim->SetColor({0, 0, 0, 0.75f});
    const auto check = [&](const char* path, const char* fault) {
        const Rect rect = Scenes::FindObject(path)->Get<Widget>()->ScreenRect();
        const Ref<Object> canvas = Instantiate("kit/canvas");
        canvas->Get<Canvas>()->SetSortOrder(1001);
        const Ref<Object> speech = Instantiate("kit/panel", canvas);
        speech->SetName("Speech");
        speech->SetTag(kCalloutTag.data());
        const Ref<Widget> widget = speech->Get<Widget>();
        widget->SetAnchors(Vec2(0), Vec2(0));
        widget->SetPivot(Vec2(0));
        widget->SetSize(Vec2(300, 100));
        widget->SetAnchoredPosition(rect.min / scale - Vec2(20));
        const Json answer = driver->Execute("check-controls");
        if (fault) {
            EXPECT_NE(answer["error"].AsString().find(fault), std::string::npos) << path << answer.Dump();
        } else {
            EXPECT_TRUE(answer["ok"].AsBool()) << path << answer.Dump();
        }
        canvas->Destroy();
        driver->Execute("wait 0.1");
    };

    check("Login/Card/Device", "Device is hidden by");
    check("Login/Logo", "Logo is hidden by");
    Scenes::FindObject("Login/Card/Device")->SetTag(kCoverableTag.data());
    check("Login/Card/Device", nullptr);
}

// The coach's speech and a stat's bubble keep clear of the main menu's hero from its head to its feet; a top popup's
// banner slides in at the top of the screen whatever stands there, and may pass over it.
TEST_F(DriverTest, TheControlCheckHoldsEveryCalloutButATopPopupClearOfADressedFigure) {
    options.save = Json::Parse("{}");
    Start();
    Drive("until Dashboard\nuntil-true screen /avatars/0/onScreen size 1\nwait 1");
    const Json screen = driver->Execute("screen");
    const Json::Array& figure = screen["avatars"].Items().at(0)["onScreen"].Items().at(0).Items();
    const Vec2 shown(figure.at(0).AsNumber(), figure.at(1).AsNumber());  // Its top left, in pixels from the top left.
    const float scale = Canvas::ScaleFactor();
    const auto layOver = [&](const Ref<Object>& parent, Vec2 from) {
        const Ref<Object> speech = Instantiate("kit/panel", parent);
        speech->SetTag(kCalloutTag.data());
        const Ref<Widget> widget = speech->Get<Widget>();
        widget->SetAnchors(Vec2(0), Vec2(0));
        widget->SetPivot(Vec2(0, 1));
        widget->SetSize(Vec2(300, 100));
        // Over the hair, beside the head.
        widget->SetAnchoredPosition(Vec2(from.x, World::Current().host.screenSize.y - from.y) / scale);
        return speech;
    };
    const Ref<Object> popup = Instantiate("top_popups/mission_in_match");
    layOver(popup, shown + Vec2(40, 10));
    ExpectFault(driver->Execute("check-controls"), nullptr, "a top popup over the hero");
    popup->Destroy();

    const Ref<Object> canvas = Instantiate("kit/canvas");
    canvas->Get<Canvas>()->SetSortOrder(1000);
    layOver(canvas, shown + Vec2(40, 10));
    ExpectFault(driver->Execute("check-controls"), "MenuAvatar is hidden by", "a bubble over the hero");
    canvas->Destroy();

    Content::AddFile("templates/figure_guidance.json",
                     R"({"template": "widgets/guidance", "FigureGuidance": {"style": "guidance"}})");
    layOver(Instantiate("figure_guidance")->FindChild("Speech"), shown + Vec2(40, 10));
    ExpectFault(driver->Execute("check-controls"), "MenuAvatar is hidden by", "a speech over the hero");
}

/// Words are read whole: not under a panel or other words, not straddling the edge of a bar's fill behind them, and
/// not off the screen. What covers them all, as a dialog does, and what is drawn clear are no faults.
TEST_F(DriverTest, TheTextCheckFindsWordsThatSomethingCoversOrTheScreenCuts) {
    Start();
    Drive("until Login/Card/Device\nwait 1\ncheck-texts");
    const float scale = Canvas::ScaleFactor();
    const Ref<Object> title = Scenes::FindObject("Login/Card/Title");
    const Rect words = ProjectBounds(title->LocalToWorld(), title->Get<Label>()->TextRect());
    const auto check = [&](const char* fault, const char* what) {
        ExpectFault(driver->Execute("check-texts"), fault, what);
    };
    const auto layOver = [&](const char* source, Vec2 corner, Vec2 size) {
        const Ref<Object> canvas = Instantiate("kit/canvas");
        canvas->Get<Canvas>()->SetSortOrder(1000);
        const Ref<Object> laid = Instantiate(source, canvas);
        laid->SetName("Laid");
        const Ref<Widget> widget = laid->Get<Widget>();
        widget->SetAnchors(Vec2(0), Vec2(0));
        widget->SetPivot(Vec2(0));
        widget->SetSize(size);
        widget->SetAnchoredPosition(corner);
        return canvas;
    };

    const struct {
        Vec2 from;  ///< Shares of the words' rectangle.
        Vec2 to;
        float alpha;
        const char* fault;
    } panels[] = {
        {{0.5f, -0.5f}, {1.5f, 1.5f}, 1, "Title (\"Sign in\") lies under"},
        {{-0.5f, -0.5f}, {1.5f, 1.5f}, 1, nullptr},
        {{0.5f, -0.5f}, {1.5f, 1.5f}, 0.5f, nullptr},
    };
    for (const auto& [from, to, alpha, fault] : panels) {
        const Vec2 corner = (words.min + words.Size() * from) / scale;
        const Ref<Object> canvas = layOver("kit/panel", corner, (words.Size() * (to - from)) / scale);
        canvas->GetInChildren<Image>()->SetAlpha(alpha);
        check(fault, "a panel over the title");
        canvas->Destroy();
        driver->Execute("wait 0.1");
    }

    for (const auto& [amount, fault] :
         {std::pair{0.2f, (const char*)nullptr}, {0.5f, "runs across the edge of"}, {1.f, nullptr}}) {
        const Ref<Object> canvas = layOver("kit/progress_bar", {200, 200}, {510, 40});
        Scenes::FindObject("Laid/Fill")->Get<Image>()->SetFillAmount(amount);
        Scenes::FindObject("Laid/Amount")->Get<Label>()->SetText("9300");
        check(fault, "a number on a bar");
        canvas->Destroy();
        driver->Execute("wait 0.1");
    }

    const Ref<Widget> card = Scenes::FindObject("Login/Card")->Get<Widget>();
    card->SetAnchoredPosition(card->AnchoredPosition() - Vec2(words.Center().x / scale, 0));
    check("Title (\"Sign in\") runs off the screen's edge", "a title moved off the screen");
}

/// A scroll view's mask may cut words only along the axis that it scrolls: a row that scrolls sideways can show what
/// its edge cuts at the sides, never what it cuts at its top.
TEST_F(DriverTest, TheTextCheckForgivesAMaskCutOnlyAlongTheWayItScrolls) {
    Start();
    Drive("until Login/Card/Device\nwait 1");
    const struct {
        Vec2 size;  ///< Of the row, round an amount 220 wide and 72 tall.
        bool vertical;
        const char* fault;
    } rows[] = {
        {{120, 300}, false, nullptr},
        {{400, 36}, false, "Amount (\"9300\") is cut at its top or bottom by the mask of"},
        {{400, 36}, true, nullptr},
    };
    for (const auto& [size, vertical, fault] : rows) {
        const Ref<Object> canvas = Instantiate("kit/canvas");
        canvas->Get<Canvas>()->SetSortOrder(1000);
        const Ref<Object> row = Instantiate("kit/scroll_row", canvas);
        const Ref<Widget> widget = row->Get<Widget>();
        widget->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        widget->SetSize(size);
        row->Get<ScrollView>()->SetVertical(vertical);
        const Ref<Object> amount = Instantiate("kit/amount", row->FindChild("Viewport/Content"));
        amount->FindChild("Amount")->Get<Label>()->SetText("9300");
        driver->Execute("wait 0.1");
        ExpectFault(driver->Execute("check-texts"), fault, "an amount in a scrolling row");
        canvas->Destroy();
        driver->Execute("wait 0.1");
    }
}

// A list holds what lies beyond its end out of reach until it is scrolled there; scroll-to turns the wheel over it.
TEST_F(DriverTest, ScrollToBringsAListsItemIntoView) {
    Start();
    Drive("until Login/Card/Device\nwait 1");
    const Ref<Object> canvas = Instantiate("kit/canvas");
    canvas->Get<Canvas>()->SetSortOrder(1000);
    const Ref<Object> column = Instantiate("kit/scroll_column", canvas);
    const Ref<Widget> widget = column->Get<Widget>();
    widget->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    widget->SetSize({400, 300});
    for (int item = 0; item < 12; ++item) {
        const Ref<Object> button = Instantiate("kit/button", column->FindChild("Viewport/Content"));
        button->SetName(fmt::format("Item{}", item));
    }
    driver->Execute("wait 0.1");
    EXPECT_FALSE(driver->Execute("tap Item11")["ok"].AsBool());
    for (const char* item : {"Item11", "Item0"}) {
        for (const std::string& command : {fmt::format("scroll-to {}", item), fmt::format("tap {}", item)}) {
            const Json answer = driver->Execute(command);
            EXPECT_TRUE(answer["ok"].AsBool()) << command << answer.Dump();
        }
    }
    EXPECT_FALSE(driver->Execute("scroll-to Login/Card/Device")["ok"].AsBool());
    canvas->Destroy();
}

// A finger and an eye meet a screen in its pixels, not in the canvas's units: on a 4:3 screen the canvas is 1440 units
// tall, so each unit is three quarters of a pixel at 1080 lines, and what is large enough at 16:9 may not be there.
TEST_F(DriverTest, TheChecksMeasureSizesInPixelsAtTenEightyLines) {
    options.screenSize = {1024, 768};
    Start();
    Drive("until Login/Card/Device\nwait 1");
    const auto mentions = [&](const char* command, const std::string& what) {
        const Json answer = driver->Execute(command);
        const std::string error = answer["error"].AsString();
        const size_t at = error.find(what);
        return at == std::string::npos ? std::string() : error.substr(at, error.find(';', at) - at);
    };

    // A control that the screen's own edge cuts, as a banner that peeks in from above, is as large as what it shows.
    const struct {
        Vec2 size;
        Vec2 corner;  ///< Its bottom-left, in units from the screen's.
        const char* fault;
    } laidOut[] = {
        {Vec2(120), Vec2(40), "Laid is 90x90 px at 1080 lines, under 96 across"},
        {Vec2(128), Vec2(40), ""},
        {{320, 128}, {40, -100}, "Laid is 240x21 px at 1080 lines, under 96 across"},
        {{320, 128}, {40, 0}, ""},
    };
    for (const auto& [size, corner, fault] : laidOut) {
        const Ref<Object> canvas = Instantiate("kit/canvas");
        canvas->Get<Canvas>()->SetSortOrder(1000);
        const Ref<Object> laid = Instantiate("kit/button", canvas);
        laid->SetName("Laid");
        const Ref<Widget> widget = laid->Get<Widget>();
        widget->SetAnchors(Vec2(0), Vec2(0));
        widget->SetPivot(Vec2(0));
        widget->SetSize(size);
        widget->SetAnchoredPosition(corner);
        EXPECT_EQ(mentions("check-controls", "Laid "), fault) << size.x << "x" << size.y << " at " << corner.y;
        canvas->Destroy();
        driver->Execute("wait 0.1");
    }

    const Ref<Object> title = Scenes::FindObject("Login/Card/Title");
    const struct {
        float size;
        float scale;  ///< Of the title's object, as a tween that settled small would leave it.
        const char* fault;
    } titles[] = {
        {28, 1, "Title (\"Sign in\") is drawn at 21 px at 1080 lines, under 24"},
        {32, 1, ""},
        {64, 0.5f, ""},
        {60, 0.5f, "Title (\"Sign in\") is drawn at 22 px at 1080 lines, under 24"},
    };
    for (const auto& [size, scale, fault] : titles) {
        title->Get<Label>()->SetFontSize(size);
        title->SetLocalScale(Vec3(scale, scale, 1));
        driver->Execute("wait 0.1");
        EXPECT_EQ(mentions("check-texts", "Title ("), fault) << size << " at " << scale;
    }
}

}  // namespace
}  // namespace strivix
