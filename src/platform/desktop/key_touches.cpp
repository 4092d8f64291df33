#include "platform/desktop/key_touches.h"

#include <array>

#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen_layers.h"
#include "engine/ui/widget.h"

namespace strivix::platform {

using namespace engine;

namespace {

/// Clear of the ids of real fingers and the mouse.
constexpr int kFirstFinger = 1000;

/// Where a key's finger may land, as shares of its control, the middle first. The outer tenth is left alone, as a
/// finger would leave a rim.
constexpr std::array kLandings{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// Whether a touch that `taker` takes reaches the marker's control.
bool Reaches(const Component& marker, const Ref<Object>& taker) {
    return taker && marker.Self()->IsWithin(taker);
}

/// A point of the marker's control at which a touch would reach it, the middlemost that a finger could press, so that
/// something that covers only part of the control, such as a banner over its middle, leaves the key the rest.
std::optional<Vec2> ReachablePoint(const Component& marker) {
    if (!marker.IsLive() || !IsOnScreen(marker.Self())) return std::nullopt;
    const Rect rect = marker.Self()->Get<Widget>()->ScreenRect();
    const std::vector<ScreenLayer> layers = CollectScreenLayers();
    for (const float y : kLandings) {
        for (const float x : kLandings) {
            const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            if (Reaches(marker, ObjectUnder(layers, point))) return point;
        }
    }
    return std::nullopt;
}

/// The stick's thumb lands on its centre or nowhere, since where it lands is where the push is measured from.
std::optional<Vec2> ReachableCentre(const Component& marker) {
    if (!marker.IsLive() || !IsOnScreen(marker.Self())) return std::nullopt;
    const Vec2 centre = marker.Self()->Get<Widget>()->ScreenRect().Center();
    return Reaches(marker, ObjectUnder(centre)) ? std::optional(centre) : std::nullopt;
}

Ref<KeyButton> ReachableButton(std::string_view key) {
    for (const Ref<KeyButton>& button : LiveList<KeyButton>::All()) {
        if (button->key == key && ReachablePoint(*button)) return button;
    }
    return nullptr;
}

}  // namespace

ENGINE_COMPONENT(KeyButton);
ENGINE_COMPONENT(KeyStick);

void KeyButton::Describe(Description& description) {
    ENGINE_FIELDS(description, key, held);
}

void KeyStick::Describe(Description& description) {
    ENGINE_FIELDS(description, reach);
}

void KeyButton::OnEnable() {
    LiveList<KeyButton>::Add(this);
}

void KeyButton::OnDisable() {
    LiveList<KeyButton>::Remove(this);
}

void KeyStick::OnEnable() {
    LiveList<KeyStick>::Add(this);
}

void KeyStick::OnDisable() {
    LiveList<KeyStick>::Remove(this);
}

void KeyTouches::SetKey(std::string_view key, bool down) {
    if (down == heldKeys_.contains(key)) return;
    const Vec2 arrowsBefore = ArrowPush();
    down ? Press(key) : Release(key);
    if (ArrowPush() != arrowsBefore) push_ = ArrowPush();
}

bool KeyTouches::CanPress(std::string_view key) {
    return bool(ReachableButton(key));
}

void KeyTouches::ReleaseAll() {
    while (!heldKeys_.empty()) Release(std::string(*heldKeys_.begin()));
    push_ = {};
}

void KeyTouches::Run(Phase phase) {
    if (phase != Phase::SceneLoads) return;  // Just ahead of the input, so that a push shows in this frame.
    WorkButtons();
    WorkStick();
}

Vec2 KeyTouches::ArrowPush() const {
    const auto held = [this](std::string_view key) { return heldKeys_.contains(key) ? 1.0f : 0.0f; };
    return Normalized(Vec2(held("Right") - held("Left"), held("Up") - held("Down")));
}

void KeyTouches::Press(std::string_view key) {
    heldKeys_.emplace(key);
    if (const Ref<KeyButton> button = ReachableButton(key)) PressOn(std::string(key), button);
}

void KeyTouches::Release(std::string_view key) {
    if (const auto held = buttonFingers_.find(key); held != buttonFingers_.end()) {
        Input::Get().FeedTouch(held->second.id, TouchPhase::Ended, held->second.position);
        buttonFingers_.erase(held);
    }
    if (const auto lifted = liftedKeys_.find(key); lifted != liftedKeys_.end()) liftedKeys_.erase(lifted);
    heldKeys_.erase(heldKeys_.find(key));
}

// A held key is a finger: once on its control it stays there while something covers it, as under a fade, so that it
// presses nothing twice, and lifts only when the control leaves the screen. A key held while none of its controls
// can be reached lands on one as soon as one can, but only once for each press: a key held on the dash as the ball
// comes does not go on to the shoot button that takes its place.
void KeyTouches::WorkButtons() {
    for (const std::string& key : heldKeys_) {
        const auto finger = buttonFingers_.find(key);
        if (finger == buttonFingers_.end()) {
            if (liftedKeys_.contains(key)) continue;
            if (const Ref<KeyButton> button = ReachableButton(key)) PressOn(key, button);
        } else if (const Ref<KeyButton>& button = finger->second.button;
                   !button || !button->IsLive() || !IsOnScreen(button->Self())) {
            Input::Get().FeedTouch(finger->second.id, TouchPhase::Ended, finger->second.position);
            buttonFingers_.erase(finger);
            liftedKeys_.insert(key);
        }
    }
}

// While the arrows are held, the finger lifts when the stick goes away and lands again when it comes back.
void KeyTouches::WorkStick() {
    const bool pushed = push_ != Vec2{};
    if (!stickFinger_) return pushed ? GripStick() : void();
    if (pushed && stick_ && ReachableCentre(*stick_)) {
        const float reach = stick_->reach * stick_->Self()->Get<Widget>()->RootCanvas()->ScaleFactor();
        Input::Get().FeedTouch(stickFinger_->id, TouchPhase::Moved, stickFinger_->position + push_ * reach);
    } else {
        Input::Get().FeedTouch(stickFinger_->id, TouchPhase::Ended, stickFinger_->position);
        stickFinger_.reset();
    }
}

void KeyTouches::GripStick() {
    for (const Ref<KeyStick>& stick : LiveList<KeyStick>::All()) {
        const std::optional<Vec2> point = ReachableCentre(*stick);
        if (!point) continue;
        stick_ = stick;
        stickFinger_ = PutDown(*point);
        return;
    }
}

KeyTouches::Finger KeyTouches::PutDown(Vec2 position) {
    const Finger finger{kFirstFinger + fingersUsed_++, position};
    Input::Get().FeedTouch(finger.id, TouchPhase::Began, position);
    return finger;
}

// A tap lifts in the next frame, the earliest that the input takes it.
void KeyTouches::PressOn(const std::string& key, Ref<KeyButton> button) {
    Finger finger = PutDown(*ReachablePoint(*button));
    if (!button->held) {
        Input::Get().FeedTouch(finger.id, TouchPhase::Ended, finger.position);
        liftedKeys_.insert(key);
        return;
    }
    finger.button = std::move(button);
    buttonFingers_.emplace(key, std::move(finger));
}

}  // namespace strivix::platform
