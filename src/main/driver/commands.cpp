#include "main/driver/commands.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "app/constants.h"
#include "app/i_scene_controller.h"
#include "app/main_application.h"
#include "app/ui/screen_hold.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "legacy/tools/game_tests.h"
#include "main/driver/autoplay.h"
#include "main/driver/control_check.h"
#include "main/driver/driver.h"
#include "main/driver/expectation.h"
#include "main/driver/game_reports.h"
#include "main/driver/monkey.h"
#include "main/driver/screen_report.h"
#include "main/driver/staging.h"
#include "main/driver/text_check.h"
#include "match/game_controller.h"

namespace strivix {

using namespace engine;

namespace {

constexpr double kDefaultPatience = 30;  // Seconds.
constexpr double kTapPatience = 2;       // Long enough for a screen to finish sliding in.
constexpr double kSecondsBetweenTaps = 0.3;
constexpr int kMostNotches = 40;

/// The commands that do something; each takes its own arguments.
class Commands {
public:
    Commands(Driver& driver, Arguments& arguments) : driver_(driver), arguments_(arguments) {}

    void Wait() { driver_.RunFor(arguments_.Number()); }

    void Until() {
        const Target target = arguments_.NextTarget();
        Await([&] { return IsVisible(target); }, "it did not appear");
    }

    void UntilGone() {
        const Target target = arguments_.NextTarget();
        Await([&] { return !IsVisible(target); }, "it stayed");
    }

    void UntilScene() {
        const std::string name = arguments_.Word();
        Await([&] { return Scenes::ActiveName() == name; }, "the scene did not load");
    }

    /// Runs until the screen is the player's and offers a control that a touch reaches: nothing holds it and nothing
    /// waits for it, and what it offers has kept its place for half a second, as a screen that has opened does.
    void UntilWayOn() {
        constexpr int kRestingFrames = 30;
        std::string places;
        int still = 0;
        const auto wayOn = [&] {
            const std::string now = ControlsInPlace();
            still = std::exchange(places, now) == now ? still + 1 : 0;
            if (ScreenHold::IsHeld() || ScreenHold::AnyWaiting()) still = 0;
            return still >= kRestingFrames && !ReachableControls().empty();
        };
        Await(wayOn, "no way on");
    }

    void UntilLog() {
        const std::string text = arguments_.NextTarget().name;
        if (!driver_.RunUntilLogged(text, arguments_.Number(kDefaultPatience))) {
            throw CommandFailure(fmt::format("nothing logged \"{}\"", text));
        }
    }

    /// A developer's scene, in place of the one that is running.
    void OpenScene() {
        if (!World::Current().host.developer) throw CommandFailure("only a developer opens scenes");
        const std::string name = arguments_.Word();
        std::string error;
        const std::optional<Json> fields = arguments_.AtEnd() ? Json::Object() : Json::Parse(arguments_.Rest(), &error);
        if (!fields || !fields->IsObject())
            throw CommandFailure(error.empty() ? "the fields are not an object" : error);
        auto refused = std::make_shared<std::string>();
        // Once its objects are made and before they start, as if the scene's file said so.
        Scenes::Load(name, LoadMode::Single, {kNoOwner, [fields = *fields, refused] {
                                                  try {
                                                      SetFields(fields);
                                                  } catch (const CommandFailure& failure) {
                                                      *refused = failure.what();
                                                  }
                                              }});
        Await([&] { return Scenes::ActiveName() == name; }, "the scene did not load");
        if (!refused->empty()) throw CommandFailure(*refused);
    }

    void GameCheck() {
        if (!World::Current().host.developer) throw CommandFailure("only a developer runs the match checks");
        const std::string name = arguments_.Word();
        if (!GameTests::IsCheck(name)) throw CommandFailure("there is no match check " + name);
        if (!GameTests::AddToMatch(name)) throw CommandFailure("no match is running");
        driver_.RunFrames();
    }

    void Expect() {
        if (const Expectation expectation(arguments_); !expectation.Holds()) expectation.Fail();
    }

    void UntilTrue() {
        const Expectation expectation(arguments_);
        if (!driver_.RunUntil([&] { return expectation.Holds(); }, arguments_.Number(kDefaultPatience))) {
            expectation.Fail();
        }
    }

    /// Until `watch off`, every frame whose report has the pointer must keep to it; it must hold now.
    void Watch() {
        if (Arguments ahead = arguments_; ahead.Word() == "off") {
            arguments_ = ahead;
            return driver_.KeepChecking({});
        }
        const Expectation expectation(arguments_);
        if (!expectation.Holds()) expectation.Fail();
        driver_.KeepChecking([expectation] {
            if (expectation.Holds() || !expectation.Finds()) return;
            try {
                expectation.Fail();
            } catch (const CommandFailure& failure) {
                throw CommandFailure(fmt::format("the watch broke: {}", failure.what()));
            }
        });
    }

    /// Words found wanting while the screen is still sliding, growing or fading in are looked at again once it has
    /// come to rest, as the control check does. A screen at rest is read at once, and the clock does not move.
    void CheckTexts() {
        std::vector<std::string> faults = FaultyLabels();
        if (faults.empty()) return;
        std::string places;
        driver_.RunUntil([&] { return std::exchange(places, ControlsInPlace()) == places; }, kTapPatience);
        if (faults = FaultyLabels(); !faults.empty()) throw CommandFailure(Join(faults, "; "));
    }

    /// Waits briefly for a screen that slides, grows or fades in to come to rest first.
    void CheckControls() {
        std::string places;
        driver_.RunUntil([&] { return std::exchange(places, ControlsInPlace()) == places; }, kTapPatience);
        if (const auto faults = FaultyControls(); !faults.empty()) throw CommandFailure(Join(faults, "; "));
    }

    void Tap() { TapAt(Reach(arguments_.NextTarget())); }

    void DoubleTap() {
        const Vec2 point = Reach(arguments_.NextTarget());
        CheckNewScreen();
        driver_.DoubleTap(point);
    }

    void TapIfThere() {
        if (const Aim aim = AimAt(arguments_.NextTarget()); aim.point) TapAt(*aim.point);
    }

    void TapUntil() {
        const Target tapped = arguments_.NextTarget();
        const Target awaited = arguments_.NextTarget();
        const auto tapUnlessThere = [&] {
            if (driver_.RunUntil([&] { return IsVisible(awaited); }, kSecondsBetweenTaps)) return true;
            if (const Aim aim = AimAt(tapped); aim.point) TapAt(*aim.point);
            return false;
        };
        Await(tapUnlessThere, "it did not appear");
    }

    void Hold() {
        const Vec2 point = Reach(arguments_.NextTarget());
        CheckNewScreen();
        driver_.Slide(point, point, arguments_.Number());
    }

    /// Turns the mouse wheel over the scroll view that holds an object until the object lies wholly in its view, as
    /// a player scrolls a list to what it holds further on.
    void ScrollTo() {
        const Target target = arguments_.NextTarget();
        if (target.isText) throw CommandFailure("scroll-to takes an object's path, not a text");
        const std::vector<Ref<Object>> found = Scenes::FindObjects(target.name);
        const auto item = std::ranges::find_if(found, [](const Ref<Object>& each) { return each->IsActiveInScene(); });
        if (item == found.end()) throw CommandFailure(fmt::format("there is no {}", target.name));
        Ref<ScrollView> list;
        for (Ref<Object> above = (*item)->Parent(); above && !list; above = above->Parent()) {
            list = above->Get<ScrollView>();
        }
        if (!list) throw CommandFailure(fmt::format("no scroll view holds {}", target.name));
        const int axis = list->ScrollsVertically() ? 1 : 0;
        const Ref<Widget> widget = (*item)->Get<Widget>();
        // A list that has just been filled, or has just moved, is measured once it has come to rest.
        std::optional<Rect> last;
        const auto atRest = [&] {
            const Rect now = widget->ScreenRect();
            return std::exchange(last, now) == now;
        };
        driver_.RunUntil(atRest, kTapPatience);
        // What the list shows is what every mask round it leaves in view, and the screen.
        Rect view{Vec2(0), World::Current().host.screenSize};
        for (Ref<Object> above = (*item)->Parent(); above; above = above->Parent()) {
            if (above->Get<Mask>()) view = view.Intersection(above->Get<Widget>()->ScreenRect());
        }
        for (int notch = 0; notch < kMostNotches; ++notch) {
            const Rect rect = widget->ScreenRect();
            // The wheel turned away from the player brings the top of a list, or its left end, into view.
            const float ahead = axis == 1 ? rect.min.y - view.min.y : view.max.x - rect.max.x;
            const float behind = axis == 1 ? view.max.y - rect.max.y : rect.min.x - view.min.x;
            if (ahead >= -0.5f && behind >= -0.5f) return;
            CheckNewScreen();
            Input::Get().FeedWheel(ahead < 0 ? -1.0f : 1.0f, view.Center());
            driver_.RunFrames();
            last.reset();
            driver_.RunUntil(atRest, kTapPatience);
        }
        throw CommandFailure(fmt::format("{} did not come into view", target.name));
    }

    void Drag() {
        const Vec2 from = Point();
        const Vec2 to = Point();
        CheckNewScreen();
        driver_.Slide(from, to, arguments_.Number(0.3));
    }

    void Touch() {
        constexpr std::array kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
        const int finger = static_cast<int>(arguments_.Number());
        const TouchPhase phase = kPhases[arguments_.Choice({"down", "move", "up"})];
        const Vec2 point = Point();
        if (phase == TouchPhase::Began) CheckNewScreen();
        Feed(finger, phase, point);
    }

    void Key() {
        const std::string key = arguments_.Word();
        const bool down = arguments_.Choice({"up", "down"}) == 1;
        if (down) CheckNewScreen();
        RunningGame::SetKey(key, down);
        driver_.RunFrames();
    }

    void Type() { Edit({TextEdit::Kind::Insert, arguments_.Rest()}); }
    void Submit() { Edit({TextEdit::Kind::Submit}); }

    void Erase() {
        for (double count = arguments_.Number(1); count > 0; --count) Edit({TextEdit::Kind::Backspace});
    }

    void PlayLevel() {
        const int level = static_cast<int>(arguments_.Number());
        // A script may ask for a level before the dashboard, whose pre-match popup would load it, has come in; from
        // any scene past the menu, such as a match or a drill, it loads at once, as a restart would.
        const auto ready = [] {
            const std::string scene = Scenes::ActiveName();
            if (scene == Constants::SCENE_MENU) return IsVisible(Target{.name = "Dashboard"});
            const IControllerManager* hub = MainApplication::Hub();
            return scene != Constants::SCENE_BOOT && hub && hub->getSceneController();
        };
        if (!driver_.RunUntil(ready, kDefaultPatience)) throw CommandFailure("the dashboard never came in");
        GameController::loadedlevel = level;
        const Ref<GameController> previous = GameController::instance;
        MainApplication::Hub()->getSceneController()->LoadScene(Constants::SCENE_GAME);
        Await([&] { return GameController::instance && GameController::instance != previous; }, "no match began");
    }

    void Monkey() { RunMonkey(driver_, arguments_.Number()); }
    void Autoplay() {
        const bool on = arguments_.OnOrOff();
        const auto reaction = static_cast<float>(arguments_.Number(0));
        SetAutoplay(on, reaction, static_cast<float>(arguments_.Number(0)));
    }
    void SkipTime() { driver_.SkipTime(arguments_.Number()); }
    void Network() { driver_.Game().GetDesktop().SetOnline(arguments_.OnOrOff()); }
    void Focus() { driver_.Game().SetFocus(arguments_.OnOrOff()); }
    void Shot() { driver_.SaveScreenshot(arguments_.Word()); }

    void Settings() { StoreSettings(arguments_.Value()); }
    void Pin() { PinOthers(arguments_.OnOrOff()); }
    void Powerup() { ChoosePowerup(arguments_.Word()); }

    void Place() {
        const std::string who = arguments_.Word();
        const Json where = arguments_.Value();
        if (where.IsString() && where.AsString() == "ring") {
            const double share = arguments_.Number();
            return PlaceOnRing(who, static_cast<float>(share), static_cast<float>(arguments_.Number(0)));
        }
        if (!where.IsNumber()) throw CommandFailure(fmt::format("expected a number or ring, found {}", where.Dump()));
        PlaceOnPitch(who, Vec2{where.AsNumber(), arguments_.Number()});
    }

    void Steer() {
        std::string error;
        const std::optional<Json> change = Json::Parse(arguments_.Rest(), &error);
        if (!change || !driver_.Game().GetDesktop().SteerByJson(*change, &error)) throw CommandFailure(error);
    }

private:
    void Await(const std::function<bool()>& condition, std::string_view failure) {
        if (driver_.RunUntil(condition, arguments_.Number(kDefaultPatience))) return;
        throw CommandFailure(fmt::format("{}; {}", failure, ScreenSummary()));
    }

    /// Waits briefly for the target to be within reach and at rest.
    Vec2 Reach(const Target& target) {
        constexpr float kRestingPixels = 4;
        Aim aim;
        const auto settled = [&] {
            const Aim before = std::exchange(aim, AimAt(target));
            return aim.point && before.point && glm::distance(*aim.point, *before.point) < kRestingPixels;
        };
        driver_.RunUntil(settled, kTapPatience);
        if (!aim.point) throw CommandFailure(fmt::format("{}; {}", aim.obstacle, ScreenSummary()));
        return *aim.point;
    }

    Vec2 Point() { return FlipY(Vec2{arguments_.Number(), arguments_.Number()}); }

    void Feed(int finger, TouchPhase phase, Vec2 point) {
        Input::Get().FeedTouch(finger, phase, point);
        driver_.RunFrames();
    }

    void TapAt(Vec2 point) {
        CheckNewScreen();
        driver_.Tap(point);
    }

    /// With every screen to be checked, the screen that a tap, a finger or a key is about to act on is read and its
    /// controls measured, once for each set of words and controls that it shows. Reaching the target has let it come to
    /// rest.
    void CheckNewScreen() {
        std::vector<std::string> parts{Scenes::ActiveName()};
        for (const ScreenItem& label : VisibleLabels()) parts.push_back(label.object->Path());
        for (const ScreenItem& control : ReachableControls()) parts.push_back("=" + control.object->Path());
        std::ranges::sort(parts.begin() + 1, parts.end());
        if (!driver_.IsUncheckedScreen(Join(parts, "|"))) return;
        try {
            CheckTexts();
            CheckControls();
        } catch (const CommandFailure& failure) {
            throw CommandFailure(fmt::format("the screen before this tap fails the checks: {}", failure.what()));
        }
    }

    void Edit(TextEdit edit) {
        if (!Input::Get().WantsText()) throw CommandFailure("no text field is being edited");
        Input::Get().FeedText(std::move(edit));
        driver_.RunFrames();
    }

    Driver& driver_;
    Arguments& arguments_;
};

const std::map<std::string_view, void (Commands::*)()> kCommands{
    {"wait", &Commands::Wait},
    {"until", &Commands::Until},
    {"until-gone", &Commands::UntilGone},
    {"until-scene", &Commands::UntilScene},
    {"until-true", &Commands::UntilTrue},
    {"until-log", &Commands::UntilLog},
    {"until-way-on", &Commands::UntilWayOn},
    {"open-scene", &Commands::OpenScene},
    {"game-check", &Commands::GameCheck},
    {"expect", &Commands::Expect},
    {"watch", &Commands::Watch},
    {"check-texts", &Commands::CheckTexts},
    {"check-controls", &Commands::CheckControls},
    {"tap", &Commands::Tap},
    {"double-tap", &Commands::DoubleTap},
    {"tap-if", &Commands::TapIfThere},
    {"tap-until", &Commands::TapUntil},
    {"hold", &Commands::Hold},
    {"drag", &Commands::Drag},
    {"scroll-to", &Commands::ScrollTo},
    {"touch", &Commands::Touch},
    {"key", &Commands::Key},
    {"type", &Commands::Type},
    {"erase", &Commands::Erase},
    {"submit", &Commands::Submit},
    {"play-level", &Commands::PlayLevel},
    {"monkey", &Commands::Monkey},
    {"autoplay", &Commands::Autoplay},
    {"skip-time", &Commands::SkipTime},
    {"network", &Commands::Network},
    {"focus", &Commands::Focus},
    {"settings", &Commands::Settings},
    {"place", &Commands::Place},
    {"pin", &Commands::Pin},
    {"powerup", &Commands::Powerup},
    {"steer", &Commands::Steer},
    {"shot", &Commands::Shot},
};

const std::map<std::string_view, Json (*)()> kReports{
    {"screen", &ScreenReport},
    {"match", &MatchReport},
    {"save", &SaveReport},
    {"reminders", &RemindersReport},
};

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    Json answer = Json::Object();
    if (const auto report = kReports.find(name); report != kReports.end()) {
        answer = report->second();
    } else if (const auto command = kCommands.find(name); command != kCommands.end()) {
        (Commands(driver, arguments).*command->second)();
    } else {
        throw CommandFailure(fmt::format("there is no command \"{}\"", name));
    }
    if (!arguments.AtEnd()) throw CommandFailure(fmt::format("too many arguments: {}", arguments.Rest()));
    return answer;
}

}  // namespace strivix
