/*
 * Keeps the world's tweens in one list, advances them when the Tweens phase runs, and carries out
 * commands by id, by target or on all of them. The commands reach the states through Tell and
 * ForEach, so they skip ended and nested tweens. Killing only marks a tween; it stays in the list
 * until Sweep, at the end of Run, takes it out and releases it.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace engine {
namespace {

using Command = void (TweenState::*)();

auto WithId(std::string_view id) {
    // A copy, since a callback may destroy the caller's text.
    return [id = std::string(id)](const TweenState& tween) { return !id.empty() && tween.id == id; };
}

auto On(Owner target) {
    return [target](const TweenState& tween) { return tween.target == target.GetLifetime(); };
}

bool Any(const TweenState&) {
    return true;
}

void Tell(const auto& matches, Command command) {
    if (!World::Exists()) return;
    World::Use<TweenSystem>().ForEach([&](TweenState& tween) {
        if (matches(tween)) (tween.*command)();
    });
}

bool IsAnyPlaying(const auto& matches) {
    if (!World::Exists()) return false;
    bool found = false;
    World::Use<TweenSystem>().ForEach([&](TweenState& tween) { found |= tween.IsPlaying() && matches(tween); });
    return found;
}

}  // namespace

TweenSystem::~TweenSystem() {
    // A function that holds its own tween's handle forms a cycle, which would keep the state in
    // memory after the list is gone.
    for (const auto& tween : tweens_) tween->Release();
}

std::shared_ptr<TweenState> TweenSystem::Add(std::shared_ptr<TweenState> tween) {
    return World::Use<TweenSystem>().tweens_.emplace_back(std::move(tween));
}

void TweenSystem::Run(Phase phase) {
    if (phase != Phase::Tweens) return;
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    ForEach([&](TweenState& tween) {
        // Asked at each tween's turn, because the callback of an earlier one may have paused it.
        if (tween.IsPlaying()) tween.Advance(tween.unscaled ? unscaled : scaled);
    });
    // Left until the visits are over, since erasing would shift the indices that ForEach counts
    // with.
    Sweep();
}

void TweenSystem::Sweep() {
    // The list is put in order first, since what a released function held may make or kill tweens as it goes.
    std::vector<std::shared_ptr<TweenState>> ended;
    std::erase_if(tweens_, [&](const auto& tween) {
        // Nested tweens leave the list without being released, as their sequence still moves them.
        if (!tween->nested && !tween->IsAlive()) ended.push_back(tween);
        return tween->nested || !tween->IsAlive();
    });
    for (const auto& tween : ended) tween->Release();
}

namespace Tweens {

void Kill(std::string_view id) {
    Tell(WithId(id), &TweenState::Kill);
}

void Complete(std::string_view id) {
    Tell(WithId(id), &TweenState::Complete);
}

void Pause(std::string_view id) {
    Tell(WithId(id), &TweenState::Pause);
}

void Play(std::string_view id) {
    Tell(WithId(id), &TweenState::Play);
}

bool IsRunning(std::string_view id) {
    return IsAnyPlaying(WithId(id));
}

void KillOn(Owner target) {
    Tell(On(target), &TweenState::Kill);
}

void CompleteOn(Owner target) {
    Tell(On(target), &TweenState::Complete);
}

void PauseOn(Owner target) {
    Tell(On(target), &TweenState::Pause);
}

void PlayOn(Owner target) {
    Tell(On(target), &TweenState::Play);
}

bool IsRunningOn(Owner target) {
    return IsAnyPlaying(On(target));
}

void KillAll() {
    Tell(Any, &TweenState::Kill);
}

void CompleteAll() {
    Tell(Any, &TweenState::Complete);
}

void PauseAll() {
    Tell(Any, &TweenState::Pause);
}

void PlayAll() {
    // A kept tween that stands at its end starts only if it is set to run backwards.
    Tell(Any, &TweenState::Play);
}

}  // namespace Tweens
}  // namespace engine
