/*
 * Ties the components' handlers to the static events of GamePlayEvents. They subscribe when
 * enabled and unsubscribe when disabled, since those events belong to no scene object and would
 * otherwise keep the subscription.
 */
#include "match/pitch/scene_hooks.h"

#include "engine/scene/description.h"
#include "players/game_play_events.h"

namespace strivix {

ENGINE_COMPONENT(OnGoalEventListener);
ENGINE_COMPONENT(OnMatchEndEventListener);
ENGINE_COMPONENT(OnMatchStartEventListener);

void OnGoalEventListener::Describe(Description& description) {
    ENGINE_FIELDS(description, goalScorer, goalEvent);
    ENGINE_METHOD(description, OnGoal);
}
void OnGoalEventListener::OnEnable() {
    // The event carries two numbers, but OnGoal takes none, so they are not passed on to the
    // scene.
    if (Event<int, int>* source = Source()) source->Add(this, &OnGoalEventListener::OnGoal);
}
void OnGoalEventListener::OnDisable() {
    // The source is worked out afresh from goalScorer, which therefore must not change while the
    // component is enabled, or the subscription would be sought on the other event.
    if (Event<int, int>* source = Source()) source->RemoveAll(this);
}
/// None for a side that is neither.
Event<int, int>* OnGoalEventListener::Source() const {
    switch (goalScorer) {
        case GoalScorer::Player: return &GamePlayEvents::onPlayerGoal;
        case GoalScorer::IA: return &GamePlayEvents::onAIGoal;
    }
    return nullptr;
}

void OnMatchEndEventListener::Describe(Description& description) {
    ENGINE_FIELDS(description, victoryEvent, defeatEvent, victoryEventStop, defeatEventStop);
}

void OnMatchEndEventListener::OnEnable() {
    GamePlayEvents::endGame.Add(this, &OnMatchEndEventListener::EndGame);
    GamePlayEvents::onExtraTimeByUser.Add(this, &OnMatchEndEventListener::ResetParticles);
}

void OnMatchEndEventListener::OnDisable() {
    GamePlayEvents::endGame.RemoveAll(this);
    GamePlayEvents::onExtraTimeByUser.RemoveAll(this);
}

void OnMatchEndEventListener::ResetParticles() {
    // Which of the two endings was raised is not remembered, so both are stopped.
    victoryEventStop.Raise();
    defeatEventStop.Raise();
}

void OnMatchStartEventListener::Describe(Description& description) {
    ENGINE_FIELDS(description, startEvent);
}
void OnMatchStartEventListener::OnEnable() {
    GamePlayEvents::onTimerStarted.Add(this, &OnMatchStartEventListener::StartGame);
}
void OnMatchStartEventListener::OnDisable() {
    GamePlayEvents::onTimerStarted.RemoveAll(this);
}

}  // namespace strivix
