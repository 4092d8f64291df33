#pragma once

#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "support/world_test.h"

namespace engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// A screen on which a canvas unit is a pixel.
class UiTest : public WorldTest {
protected:
    UiTest() { world.host.screenSize = {1920, 1080}; }

    /// Puts objects, written as the items of a "children" list, on a new canvas.
    void Show(const std::string& objects) {
        canvas = Spawn(R"({"Canvas": {}, "children": [)" + objects + "]}");
        RunFrames();
    }

    template <class T>
    Ref<T> The(std::string_view name) const {
        return canvas->FindDescendant(name)->Get<T>();
    }

    /// In whole pixels.
    Rect RectOf(std::string_view name) const {
        const Rect rect = The<Widget>(name)->ScreenRect();
        return {glm::round(rect.min), glm::round(rect.max)};
    }

    Vec2 CentreOf(std::string_view name) const { return RectOf(name).Center(); }

    void Finger(TouchPhase phase, Vec2 position, int finger = 0) {
        Input::Get().FeedTouch(finger, phase, position);
        RunFrames();
    }

    void Tap(std::string_view name) {
        const Vec2 centre = CentreOf(name);
        Finger(TouchPhase::Began, centre);
        Finger(TouchPhase::Ended, centre);
    }

    /// Takes a sixth of a second, and lets go while moving.
    void Swipe(Vec2 from, Vec2 by) {
        constexpr float kSteps = 10;
        Finger(TouchPhase::Began, from);
        for (float step = 1; step <= kSteps; ++step) Finger(TouchPhase::Moved, from + by * step / kSteps);
        Finger(TouchPhase::Ended, from + by);
    }

    Ref<Object> canvas;
};

}  // namespace engine
