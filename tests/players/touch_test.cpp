/*
 * Feeds raw touches and pointer events to the on-screen controls and checks what they report. The
 * fixture runs frames after each touch so that the control has read it before the test looks.
 * Joystick tests compare the base's place on screen with its home, while button and gesture tests
 * watch callbacks or a target object.
 */
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "players/game_play_events.h"
#include "players/input/gameplay_button.h"
#include "players/input/input_gestures.h"
#include "players/input/variable_joystick.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using enum TouchPhase;

/// On a screen where a canvas unit is a pixel.
class TouchTest : public WorldTest {
protected:
    TouchTest() { world.host.screenSize = {1920, 1080}; }

    void Feed(TouchPhase phase, Vec2 point, int finger = 0) {
        Input::Get().FeedTouch(finger, phase, point);
        RunFrames();
    }

    template <class T>
    Ref<T> OnCanvas(std::string json) {
        const Ref<Object> object = Spawn(std::move(json), Instantiate("kit/canvas"));
        RunFrames();
        return object->Get<T>();
    }
};

class JoystickTest : public TouchTest {
protected:
    Vec2 Centre() const { return stick->Self()->FindChild("StickBase")->Get<Widget>()->ScreenRect().Center(); }

    Ref<VariableJoystick> stick = OnCanvas<VariableJoystick>(R"({"template": "controls/joystick"})");
    // Must stay below the stick, since members are initialised in the order of their declaration
    // and this one reads it.
    const Vec2 home = Centre();
};

#define EXPECT_AT(actual, expected) EXPECT_LT(glm::distance(actual, expected), 0.01f)

TEST_F(JoystickTest, AFixedStickReadsItsFirstFingerUpToFullLength) {
    // Full throw is 145 pixels, so 72.5 reads as 0.5.
    Feed(Began, home + Vec2(72.5f, 0));
    EXPECT_AT(stick->Direction(), Vec2(0.5f, 0));
    // This offset is 500 pixels long, beyond the full throw, so it is cut to length 1 and keeps
    // its direction: 300/500 and 400/500.
    Feed(Moved, home + Vec2(300, 400));
    // A second finger that comes and goes on the stick must neither steer nor release it.
    Feed(Began, home, 1);
    Feed(Ended, home, 1);
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_AT(stick->Direction(), Vec2(0.6f, 0.8f));
    EXPECT_AT(Centre(), home);

    stick->snapX = stick->snapY = true;
    Feed(Moved, home + Vec2(30, 100));
    EXPECT_EQ(stick->Direction(), Vec2(0, 1));

    // The first finger was never lifted, so hiding the stick has to release it.
    stick->Self()->SetActive(false);
    EXPECT_FALSE(stick->IsPressed());
}

TEST_F(JoystickTest, MovingSticksComeToTheFingerOnEitherSideAndGoHome) {
    for (const bool mirrored : {false, true}) {
        if (mirrored) stick->SetInverted(true);
        const auto side = [&](Vec2 point) { return mirrored ? Vec2(1920 - point.x, point.y) : point; };
        for (const JoystickType type : {JoystickType::Floating, JoystickType::Dynamic}) {
            stick->SetMode(type);
            GamePlayEvents::startGame.Raise();
            Feed(Began, side({400, 400}));
            EXPECT_AT(Centre(), side({400, 400}));
            // The finger goes 245 pixels from the base, 100 more than the throw. A dynamic base
            // follows by those 100, to x 500; a floating one stays at 400. Mirrored, the same
            // points lie at 1920 minus x.
            Feed(Moved, side({645, 400}));
            EXPECT_AT(Centre(), side({type == JoystickType::Dynamic ? 500 : 400, 400}));
            EXPECT_AT(stick->Direction(), Vec2(mirrored ? -1 : 1, 0));
            Feed(Ended, side({645, 400}));
            EXPECT_AT(Centre(), side(home));
        }
    }
}

TEST_F(JoystickTest, SwappingSidesLogsTheSticksNewHome) {
    std::string log;
    const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
    stick->SetInverted(true);
    stick->SetInverted(false);
    // The whole log is compared, so each swap must write this one line and nothing else. On the
    // right side x is negative.
    EXPECT_EQ(log, "fixed pos (-230, 210)\nfixed pos (230, 210)\n");
}

TEST_F(TouchTest, TappingARecoveringButtonRestartsItsRecovery) {
    const auto button = OnCanvas<GameplayButton>(
        R"({"template": "controls/action_button", "GameplayButton": {"style": "recovering"}})");
    int clicks = 0;
    button->InitButton(1, 0, {}, {button, [&] { ++clicks; }});
    // Recovery takes 1 second. The second tap at 0.8 restarts it, so the button is still shut at
    // 1.6 and opens at about 1.8, before the check at 1.9. That tap must not count as a click.
    for (int tap = 0; tap < 2; ++tap) {
        SendPointerClick(button->Self());
        RunFor(0.8);
        EXPECT_FALSE(button->IsInteractable());
    }
    RunFor(0.3);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, ALongPressPicksItsActionByTheFill) {
    // The hold time decides the action, and a fill of about 0.9 already counts as full.
    for (const auto& [seconds, expected] : {std::pair{0.1, "quick"}, {0.5, "intermediate"}, {0.9, "full"}}) {
        const auto button = OnCanvas<GameplayButton>(R"({"template": "controls/action_button",
            "GameplayButton": {"longPressEnabled": true, "longPressFillerImage": "Gauge", "refillSpeed": 1}})");
        std::string taken;
        button->InitButton(0, 1, {}, {}, {button, [&] { taken = "quick"; }});
        button->AddUpAndDownAction({button, [&] { taken = "intermediate"; }}, {button, [&] { taken = "full"; }}, {});
        SendPointerDown(button->Self());
        RunFor(seconds);
        SendPointerClick(button->Self());
        EXPECT_EQ(taken, expected);
    }
}

TEST_F(TouchTest, TwoFingersTwistTheShortWayRoundAndRaiseOnlyTogether) {
    const Ref<Object> target = Object::Create("Target");
    const auto gestures = target->Add<InputGestures>();
    gestures->Setup();
    gestures->SetTargetObjects(target, target, {});
    gestures->StartRotate();
    gestures->StartMoveVertical(0);
    // The first finger is fed without running a frame, so both fingers arrive in the same one.
    const auto fingers = [&](TouchPhase phase, float leftY, float rightY) {
        Input::Get().FeedTouch(0, phase, {400, leftY});
        Feed(phase, {1400, rightY}, 1);
    };

    fingers(Began, 510, 500);
    // Taken plainly the change is about -358.9 degrees, the short way 1.15. The target turns by
    // that much in the opposite sense, and does not rise because one finger stayed put.
    fingers(Moved, 490, 500);  // From 179.4 to -179.4 degrees.
    EXPECT_NEAR(DeltaAngle(0, ToEuler(target->Rotation()).y), -1.15f, 0.01f);
    EXPECT_EQ(target->Position().y, 0);
    // Both fingers go up by 100 pixels and keep their slant, so this raises the target without a
    // twist.
    fingers(Moved, 590, 600);
    EXPECT_FLOAT_EQ(target->Position().y, 0.5f);
}

}  // namespace
}  // namespace strivix
