/*
 * Collects touches, wheel turns, typing and keys as they are fed, and shows them a frame at a
 * time. Feeding fills queues, and Run moves these into the state that the queries read. Wheel,
 * text and key queues are emptied at each step, but a touch change that cannot show yet goes back
 * into its queue.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

bool Input::PointerWentDown() const {
    return std::ranges::find(touches_, TouchPhase::Began, &Touch::phase) != touches_.end();
}

bool Input::KeyHeld(std::string_view key) const {
    return std::ranges::find(heldKeys_, key) != heldKeys_.end();
}

float Input::Axis(std::string_view name) const {
    // Either key of a pair counts once, and opposite directions held together cancel out to 0.
    const auto pair = [this](std::string_view arrow, std::string_view letter) {
        return KeyHeld(arrow) || KeyHeld(letter) ? 1.0f : 0.0f;
    };
    if (name == "Horizontal") return pair("Right", "D") - pair("Left", "A");
    if (name == "Vertical") return pair("Up", "W") - pair("Down", "S");
    return 0;
}

bool Input::KeyWentDown(std::string_view key) const {
    return KeyChanged(key, true);
}

bool Input::KeyWentUp(std::string_view key) const {
    return KeyChanged(key, false);
}

bool Input::KeyChanged(std::string_view key, bool down) const {
    return std::ranges::any_of(keyChanges_,
                               [&](const KeyChange& change) { return change.key == key && change.down == down; });
}

void Input::FeedTouch(int finger, TouchPhase phase, Vec2 position) {
    nextTouches_.push_back({finger, phase, position});
}

void Input::FeedWheel(float notches, Vec2 position) {
    nextWheel_ += notches;
    wheelPosition_ = position;
}

void Input::FeedKey(std::string key, bool down) {
    if (World::Current().host.developer) nextKeyChanges_.push_back({std::move(key), down});
}

void Input::ReleaseAll() {
    // Dropping the queue first keeps a finger that had yet to begin from appearing after the
    // release. The cancellations and key releases are queued in turn, so they show in the next
    // frame.
    nextTouches_.clear();
    for (const Touch& touch : touches_) FeedTouch(touch.finger, TouchPhase::Cancelled, touch.position);
    nextKeyChanges_.clear();
    for (const std::string& key : heldKeys_) nextKeyChanges_.push_back({key, false});
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    AdvanceTouches();
    AdvanceKeys();
    wheel_ = std::exchange(nextWheel_, 0.0f);
    textEdits_ = std::exchange(nextTextEdits_, {});
}

void Input::AdvanceTouches() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
    // The new value also resets the delta, which Apply then sums up for this frame.
    for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Stationary, touch.position};

    for (const Touch& change : std::exchange(nextTouches_, {})) {
        // Once one change of a finger waits, its later ones must wait too, or they would overtake
        // it.
        const bool queued = std::ranges::find(nextTouches_, change.finger, &Touch::finger) != nextTouches_.end();
        if (queued || !Apply(change)) nextTouches_.push_back(change);
    }
    if (!touches_.empty()) pointerPosition_ = touches_.front().position;
}

/// Returns false if the change has to wait for the next frame.
bool Input::Apply(const Touch& change) {
    const auto touch = std::ranges::find(touches_, change.finger, &Touch::finger);
    if (touch == touches_.end()) {
        // A finger that is not down can only begin; its other changes are dropped, since waiting
        // would not help them.
        if (change.phase == TouchPhase::Began) touches_.push_back(change);
        return true;
    }
    // A beginning or an end has the frame to itself. For a tap fed at once, the first frame shows
    // Began, the second Ended, and the third has no touch.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    // The end waits a frame so that the movement is seen. Several moves do merge: from 10 to 14 to
    // 19 is one delta of 9.
    if (change.IsOver() && touch->phase == TouchPhase::Moved) return false;
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    touch->phase = change.IsOver() ? change.phase : TouchPhase::Moved;
    return true;
}

void Input::AdvanceKeys() {
    keyChanges_.clear();
    for (KeyChange& change : std::exchange(nextKeyChanges_, {})) {
        // Changes that agree with the held state, such as a repeated down, are no news. A down and
        // an up in one frame both count, so KeyWentDown can be true while KeyHeld is false.
        if (change.down == KeyHeld(change.key)) continue;
        if (change.down) {
            heldKeys_.push_back(change.key);
        } else {
            std::erase(heldKeys_, change.key);
        }
        keyChanges_.push_back(std::move(change));
    }
}

}  // namespace engine
