#pragma once

#include "app/common.h"
#include "engine/tween/tween.h"

namespace strivix {

ENGINE_ENUM(CompositionType, Parallel, Serial, Stagger)

/// One sequence that plays the given ones together, one after another, or a tenth of a second apart.
Sequence CreateCompositeSequence(const std::vector<Sequence>& ts, CompositionType composition);

/// An observable value. Its observers answer each change with animations, which play as one sequence.
template <class T>
class Subject {
public:
    struct SubjectChangedEventArgs {
        T OldValue;
        T NewValue;
        bool IsInitialEvent = false;
        std::vector<Sequence> Sequences;  ///< Observers add to this.
    };
    using Handler = Callback<Subject&, SubjectChangedEventArgs&>;

    explicit Subject(T value = {}, CompositionType compositionType = CompositionType::Serial)
        : currentValue(std::move(value)), m_CompositionType(compositionType) {}

    /// The handler is told the current value at once.
    void Subscribe(Handler handler) {
        Changed.Add(handler);
        SubjectChangedEventArgs e{currentValue, currentValue, /*IsInitialEvent=*/true};
        handler(*this, e);
        CreateCompositeSequence(e.Sequences, m_CompositionType);
    }
    void Unsubscribe(Owner owner) { Changed.RemoveAll(owner); }

    const T& GetValue() const { return currentValue; }

    /// Tells the observers, even of an equal value, and plays their animations.
    void SetValue(T newValue) {
        Sequence sequence;
        SetValue(std::move(newValue), sequence);
        sequence.Play();
    }

    /// The same, but leaves `sequence` for the caller to play.
    void SetValue(T newValue, Sequence& sequence) {
        SubjectChangedEventArgs e{std::exchange(currentValue, newValue), newValue};
        OnChanged(e);
        sequence = CreateCompositeSequence(e.Sequences, m_CompositionType);
        sequence.Pause();
    }

    void OnChanged(SubjectChangedEventArgs& e) { Changed.Raise(*this, e); }

private:
    T currentValue;
    CompositionType m_CompositionType;
    Event<Subject&, SubjectChangedEventArgs&> Changed;
};

}  // namespace strivix
