/*
 * Moves a machine between states in answer to events. The FSM owns its states in a map, each state
 * holds its behaviours and a table from event to destination, and each behaviour refers back to
 * its state. An event sent from a state goes up to the machine, which looks it up in the current
 * state's table, exits that state and enters the next. Add states, transitions and behaviours
 * first, then call Start, and call Update regularly to step the current state.
 */
#pragma once

#include <map>
#include <memory>

#include "app/common.h"
#include "app/utilities/list_helpers.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace strivix {

// A table-driven state machine. Misuse is logged and otherwise ignored.

ENGINE_ENUM(MainStates, Splash, Launch, AvatarCreation, Dashboard)
ENGINE_ENUM(MainEvents, GoToSplash, GoToLaunch, GoToAvatarCreation, GoToDashboard, Restart)

template <class TState, class TEvent>
class FSM;
// Declared ahead because behaviours, states and the machine refer to one another.
template <class TState, class TEvent>
class FSMState;

/// A behaviour that is also this gets stepped while its state is current.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

template <class TState, class TEvent>
class FSMBehaviour {
public:
    explicit FSMBehaviour(FSMState<TState, TEvent>& owner) : m_owner(owner) {}
    virtual ~FSMBehaviour() = default;

    FSMState<TState, TEvent>& GetOwner() const { return m_owner; }
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

private:
    // A plain reference, so the behaviour must not be used after its state, and with it the
    // machine, is gone.
    FSMState<TState, TEvent>& m_owner;
};

template <class TState, class TEvent>
class FSMState {
public:
    using Behaviour = FSMBehaviour<TState, TEvent>;

    FSMState(TState name, FSM<TState, TEvent>& owner) : m_id(name), m_owner(owner) {}

    TState GetID() const { return m_id; }

    void AddTransition(TEvent eventID, TState destinationState) {
        // The first transition for an event wins: emplace leaves an existing entry as it is, and a
        // second one is only logged.
        if (m_transitionMap.emplace(eventID, destinationState).second) return;
        LogError("state {0} already contains transition for {1}", ToText(m_id), ToText(eventID));
    }

    std::optional<TState> GetTransition(TEvent eventId) const {
        const auto found = m_transitionMap.find(eventId);
        return found == m_transitionMap.end() ? std::nullopt : std::optional(found->second);
    }

    void AddBehaviour(Shared<Behaviour> behaviour) {
        // The pointer must not be null, as it is dereferenced before any check. Through the
        // reference, typeid gives the derived type, so the logs name the actual behaviour.
        const Behaviour& added = *behaviour;
        const std::string name = NameOfType(typeid(added));
        if (Contains(m_behaviours, behaviour)) return LogError("This state already contains {}", name);
        // Only a warning to the developer: a behaviour built for another state is still added, and
        // its GetOwner goes on naming that other state.
        if (&added.GetOwner() != this) LogError("This state doesn't own {}", name);
        m_behaviours.push_back(behaviour);
    }

    void SendEvent(TEvent eventId) { m_owner.SendEvent(eventId); }

    void OnEnter() {
        for (const auto& behaviour : m_behaviours) behaviour->OnEnter();
    }

    void OnExit() {
        for (const auto& behaviour : m_behaviours) {
            // ChangeToState keeps this state current until all its behaviours have exited, so an
            // ordinary change does not log here.
            if (m_owner.CurrentState() != this) LogError("State cannot be changed on exit of the specified state");
            behaviour->OnExit();
        }
    }

    void OnUpdate() {
        for (const auto& behaviour : m_behaviours) {
            // The word `template` is needed because the type of `behaviour` depends on the
            // template parameters; without it the "<" would be read as less-than.
            if (const auto updatable = behaviour.template As<IUpdatable>()) updatable->Update();
        }
    }

private:
    TState m_id;
    FSM<TState, TEvent>& m_owner;
    std::vector<Shared<Behaviour>> m_behaviours;
    std::map<TEvent, TState> m_transitionMap;
};

template <class TState, class TEvent>
class FSM {
public:
    using State = FSMState<TState, TEvent>;

    explicit FSM(bool verbose = false) : m_Verbose(verbose) {}
    virtual ~FSM() = default;
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    /// Null until the machine is started.
    State* CurrentState() const { return m_current; }

    /// Null if the id is taken. The state lives as long as the machine.
    State* AddState(TState id) {
        // The first `id` is the key and the rest are the state's constructor arguments. Nothing is
        // built or replaced when the key is taken. A std::map never moves its entries, so the
        // returned pointer and `m_current` stay valid as more states are added.
        const auto [entry, added] = m_stateMap.try_emplace(id, id, *this);
        if (!added) LogWarning("The FSM already contains: {}", ToText(id));
        return added ? &entry->second : nullptr;
    }

    void Start(TState state) {
        // On a running machine this also exits the current state first, without needing a
        // transition.
        if (State* first = FindState(state)) return ChangeToState(*first);
        LogError("State not found {}", ToText(state));
    }

    void SendEvent(TEvent eventId) {
        if (State* next = ResolveTransition(eventId)) return ChangeToState(*next);
        LogWarning("The current state has no transition for event {}", ToText(eventId));
    }

    virtual void Update() {
        if (m_current) m_current->OnUpdate();
    }

private:
    State* FindState(TState id) {
        const auto found = m_stateMap.find(id);
        return found == m_stateMap.end() ? nullptr : &found->second;
    }

    State* ResolveTransition(TEvent eventId) {
        // Null comes back in three cases, which SendEvent reports alike: the machine has not
        // started, the state has no entry for the event, or the destination was never added.
        const std::optional<TState> destination = m_current ? m_current->GetTransition(eventId) : std::nullopt;
        return destination ? FindState(*destination) : nullptr;
    }

    void ChangeToState(State& state) {
        // The order matters: OnExit still sees the old state as current, and OnEnter already sees
        // the new one, so an event sent on entering is looked up in the new state's table. A
        // transition from a state to itself runs both.
        if (m_current) ExitState(*m_current);
        m_current = &state;
        EnterState(state);
    }

    void EnterState(State& state) {
        if (m_Verbose) LogInfo("Go to State {}", ToText(state.GetID()));
        state.OnEnter();
    }

    void ExitState(State& state) {
        if (m_Verbose) LogInfo("Exit State {}", ToText(state.GetID()));
        state.OnExit();
    }

    bool m_Verbose;
    std::map<TState, State> m_stateMap;
    State* m_current = nullptr;
};

}  // namespace strivix
