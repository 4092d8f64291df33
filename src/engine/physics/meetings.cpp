/*
 * Collects the pairs that touch in a step and tells listeners how they differ from the step
 * before. Note files each pair once, sorted by key, with the session and revision of its colliders
 * at that moment. Announce compares the two sorted lists to make exits, enters and stays, then
 * turns the current list into the previous one. Each event goes to both sides, past checks that
 * the colliders are still in the same session, that a listener hears it and that the filter allows
 * the pair.
 */
#include "engine/physics/meetings.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace engine {

bool Meetings::Party::IsPresent() const {
    return collider && collider->session_ == session;
}

void Meetings::Note(const Touchpoint& touch) {
    Collider& first = *touch.first->collider;
    Collider& second = *touch.second->collider;
    const PairKey key = KeyOf(first, second);
    // The overlap search finds pairs in the order of their keys, so most belong at the end.
    const bool last = current_.empty() || current_.back().key < key;
    const auto place = last ? current_.end() : std::ranges::lower_bound(current_, key, {}, &Meeting::key);
    if (place != current_.end() && place->key == key) return;
    // The revisions only ever grow, so a change to either collider changes their sum: 3 and 5 make
    // 8, and a resize of one makes 9, which Announce takes for a new enter.
    current_.insert(place, {key,
                            {&first, first.session_},
                            {&second, second.session_},
                            first.revision_ + second.revision_,
                            touch.point,
                            touch.normal,
                            kind_ == Kind::Contact ? touch.RelativeVelocity() : Vec3{}});
}

void Meetings::Announce() {
    // Both lists are by key, so one walk along the other finds what each meeting was or became.
    const auto along = [](const std::vector<Meeting>& meetings) {
        // The place only moves forward, so the keys must be asked for in ascending order, as both
        // loops below do.
        return [place = meetings.begin(), end = meetings.end()](PairKey key) mutable -> const Meeting* {
            while (place != end && place->key < key) ++place;
            return place != end && place->key == key ? &*place : nullptr;
        };
    };
    auto after = along(current_);
    for (const Meeting& meeting : previous_) {
        // An exit is told from the meeting of the last step, so its point, normal and velocity are
        // those from when the pair still touched.
        if (after(meeting.key) == nullptr) TellBoth(meeting, Change::Exit);
    }
    auto before = along(previous_);
    for (const Meeting& meeting : current_) {
        const Meeting* was = before(meeting.key);
        TellBoth(meeting, was != nullptr && was->revision == meeting.revision ? Change::Stay : Change::Enter);
    }
    // Swapping keeps the memory of both lists for the steps to come.
    std::swap(previous_, current_);
    current_.clear();
}

void Meetings::TellBoth(const Meeting& meeting, Change change) const {
    TellFirst(meeting, change);
    // Swaps the parties and flips the normal and velocity, so that each side hears of itself as
    // its own.
    TellFirst(meeting.Reversed(), change);
}

void Meetings::TellFirst(const Meeting& meeting, Change change) const {
    // Asked anew for each side and event, since a handler called just before may have disabled
    // either collider.
    if (!meeting.first.IsPresent() || !meeting.second.IsPresent()) return;
    const auto& listeners = meeting.first.collider->Listeners();
    const Collider& own = *meeting.first.collider;
    const auto hears = [event = EventOf(change), trigger = kind_ == Kind::Trigger,
                        &own](const Ref<ContactListener>& listener) {
        return listener && listener->Hears(event) && (!trigger || listener->HearsTriggersOf(own));
    };
    // The filter is asked only once some listener wants the event.
    if (std::ranges::none_of(listeners, hears) || !filter_.Allows(*meeting.first.collider, *meeting.second.collider)) {
        return;
    }
    for (const Ref<ContactListener>& listener : listeners) {
        // Asked again here, because an earlier handler in this loop may have changed the answer.
        if (hears(listener)) Guarded("a physics event", [&] { Tell(*listener, meeting, change); });
    }
}

ContactListener::Heard Meetings::EventOf(Change change) const {
    using enum ContactListener::Heard;
    switch (change) {
        case Change::Enter: return kind_ == Kind::Trigger ? TriggerEnter : ContactEnter;
        case Change::Stay: return kind_ == Kind::Trigger ? TriggerStay : ContactStay;
        case Change::Exit: return kind_ == Kind::Trigger ? TriggerExit : ContactExit;
    }
    return {};
}

void Meetings::Tell(ContactListener& listener, const Meeting& meeting, Change change) const {
    const Ref<Collider>& other = meeting.second.collider;
    if (kind_ == Kind::Trigger) {
        switch (change) {
            case Change::Enter: return listener.OnTriggerEnter(other);
            case Change::Stay: return listener.OnTriggerStay(other);
            case Change::Exit: return listener.OnTriggerExit(other);
        }
    }
    // The other object is that of the body, so a hit on a collider below a body names the body's
    // object.
    const Ref<RigidBody> body = other->Body();
    const Contact contact{meeting.first.collider, other,          body ? body->Self() : other->Self(),
                          meeting.point,          meeting.normal, meeting.relativeVelocity};
    switch (change) {
        case Change::Enter: return listener.OnContactEnter(contact);
        case Change::Stay: return listener.OnContactStay(contact);
        case Change::Exit: return listener.OnContactExit(contact);
    }
}

}  // namespace engine
