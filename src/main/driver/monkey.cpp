#include "main/driver/monkey.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/inspection.h"
#include "main/driver/driver.h"
#include "main/driver/screen_report.h"

namespace strivix {

using namespace engine;

namespace {

/// How long the screen may stay the same, whatever the monkey does.
constexpr double kLongestStandstill = 60;
constexpr float kLongestSkip = 30 * 3600;
constexpr int kFinger = 951;
constexpr int kLongestTyping = 40;  // Characters that one clearing of a text field removes.

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), random_(Random().Bits()) {}

    void Play(double seconds) {
        while (played_ < seconds) {
            Disturb();
            Act();
            Pause(random_.Range(0.0f, 1.0f));
            RequireProgress();
        }
        SetOnline(true);
    }

private:
    bool Chance(float probability) { return random_.Value() < probability; }

    void Disturb() {
        if (Chance(online_ ? 0.01f : 0.15f)) SetOnline(!online_);
        if (!Chance(0.01f)) return;
        driver_.Game().SetFocus(false);
        driver_.SkipTime(random_.Range(0.0f, kLongestSkip));
        driver_.Game().SetFocus(true);
    }

    void SetOnline(bool online) { driver_.Game().GetDesktop().SetOnline(online_ = online); }

    void Act() {
        if (Input::Get().WantsText()) {
            // A person who typed something refused clears it and tries again.
            if (Chance(0.5f)) {
                Input::Get().FeedText({TextEdit::Kind::End});
                for (int i = 0; i < kLongestTyping; ++i) Input::Get().FeedText({TextEdit::Kind::Backspace});
            }
            Input::Get().FeedText({TextEdit::Kind::Insert, Chance(0.8f) ? "Mico" : "<b>é&{0}"});
            Input::Get().FeedText({TextEdit::Kind::Submit});
        }
        const std::vector<ScreenItem> controls = ReachableControls();
        if (controls.empty() || Chance(0.1f)) return Swipe(Anywhere(), Anywhere());
        const ScreenItem& control = Choose(controls);
        LogInfo("The monkey taps {}", control.object->Path());
        for (int taps = Chance(0.15f) ? 2 : 1; taps > 0; --taps) Swipe(control.rect.Center(), control.rect.Center());
    }

    /// The less worn of two, so that it finds its way into corners.
    const ScreenItem& Choose(const std::vector<ScreenItem>& controls) {
        const auto draw = [&]() -> const ScreenItem& { return controls[random_.Range(0, int(controls.size()))]; };
        const ScreenItem& first = draw();
        const ScreenItem& second = draw();
        const ScreenItem& chosen = taps_[first.object->Path()] <= taps_[second.object->Path()] ? first : second;
        ++taps_[chosen.object->Path()];
        return chosen;
    }

    Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * World::Current().host.screenSize; }

    void Swipe(Vec2 from, Vec2 to) {
        Input::Get().FeedTouch(kFinger, TouchPhase::Began, from);
        if (to != from) Input::Get().FeedTouch(kFinger, TouchPhase::Moved, to);
        Input::Get().FeedTouch(kFinger, TouchPhase::Ended, to);
        Pause(3 * Driver::kFrameSeconds);
    }

    void Pause(double seconds) {
        driver_.RunFor(seconds);
        played_ += seconds;
    }

    /// Only the controls count, since a countdown can tick on a dead screen.
    void RequireProgress() {
        std::string controls;
        for (const ScreenItem& control : ReachableControls()) controls += control.object->Path() + " ";
        if (std::exchange(lastControls_, controls) != controls) lastChange_ = played_;
        if (played_ - lastChange_ > kLongestStandstill) throw CommandFailure("no way on: " + ScreenSummary());
    }

    Driver& driver_;
    RandomSource random_;
    std::map<std::string, int> taps_;
    bool online_ = true;
    double played_ = 0;
    std::string lastControls_;
    double lastChange_ = 0;
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
    Monkey(driver).Play(seconds);
}

}  // namespace strivix
