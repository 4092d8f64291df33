/*
 * Plays tweens along one time line. The Sequence handle passes each addition to its SequenceState,
 * which takes the tween over as a piece with a start time and stretches its own duration to fit.
 * When the sequence moves, Show turns progress into a time and moves the pieces whose position
 * differs from it. Stopping or releasing the sequence does the same to its pieces.
 */
#include <algorithm>
#include <vector>

#include "engine/tween/tween_system.h"

namespace engine {
namespace {

class SequenceState final : public TweenState {
public:
    SequenceState() : TweenState(Lifetime::Forever(), 0) { ease = Ease::Linear; }

    void Append(std::shared_ptr<TweenState> tween) {
        // The old end is noted first, so a later Join starts along with this tween. Append 2 s,
        // Append 3 s, then Join 1 s: the last starts at 2 and the total stays 5.
        lastAppendedAt_ = duration_;
        Join(std::move(tween));
    }

    void Join(std::shared_ptr<TweenState> tween) { Insert(lastAppendedAt_, std::move(tween)); }

    void Insert(double seconds, std::shared_ptr<TweenState> tween) {
        // A tween belongs to one sequence at most, and a sequence cannot contain itself.
        if (!tween || tween->nested || tween.get() == this) return;
        // A place on a time line needs a length that is known now, and finite.
        tween->nested = true;
        tween->speedBased = false;
        tween->loops = std::max(tween->loops, 1);

        // The tween's delay becomes part of its place: inserted at 1 with a delay of 0.5, it
        // starts at 1.5. A negative time counts as 0.
        const double start = std::max(seconds, 0.0) + tween->delay;
        duration_ = std::max(duration_, start + tween->Length());
        // The upper bound puts a piece after those with the same start, which keeps the order of
        // adding that Show relies on.
        pieces_.insert(std::ranges::upper_bound(pieces_, start, {}, &Piece::start), {start, std::move(tween)});
    }

    void AppendInterval(double seconds) {
        // A Join after an interval starts where the interval does, not where it ends.
        lastAppendedAt_ = duration_;
        duration_ += std::max(seconds, 0.0);
    }

    void Stopped() override {
        TweenState::Stopped();
        for (const Piece& piece : std::vector(pieces_)) piece.tween->Kill();  // A callback may add pieces.
    }

    void Release() override {
        TweenState::Release();
        // The list is emptied before the pieces are released, so a call that comes back here finds
        // nothing left to release.
        for (const Piece& piece : std::exchange(pieces_, {})) piece.tween->Release();
    }

private:
    struct Piece {
        double start;
        std::shared_ptr<TweenState> tween;

        // Where the piece should stand when the sequence is at `time`: one that starts at 2 is
        // asked for its place at 3 when the time is 5.
        double PositionAt(double time) const { return tween->Snap(time - start); }
    };

    /// Pieces that are ahead go back, the latest first; then those that are behind go on, the earliest first. So of
    /// two pieces that change one thing, the right one has the last word.
    void Show(double progress, Notify notify) override {
        const double time = TimeAt(progress);
        const unsigned move = moves_;
        // A callback may move or end this very sequence. The rest of this pass would then work
        // with an outdated time, so it stops.
        const auto goesOn = [&] { return moves_ == move && IsAlive(); };
        for (size_t i = pieces_.size(); i-- > 0 && goesOn();) {
            const Piece piece = pieces_[i];  // A callback may add pieces.
            if (piece.tween->Position() > piece.PositionAt(time)) piece.tween->MoveTo(time - piece.start, notify);
        }
        for (size_t i = 0; i < pieces_.size() && goesOn(); ++i) {
            const Piece piece = pieces_[i];
            if (piece.tween->Position() < piece.PositionAt(time)) piece.tween->MoveTo(time - piece.start, notify);
        }
        // A sequence that loops forever ends once its last piece has died. An empty one goes on,
        // as it may yet be filled.
        if (loops == Tween::kForever && HasNothingLeft()) Kill();
    }

    double TimeAt(double progress) const {
        // This value is a mark rather than a share of the way, so it must not be eased or scaled.
        if (progress == kBeforeStart) return kBeforeStart;
        const bool even = ease == Ease::Linear && curve.points.empty();
        return (even ? progress : Eased(progress)) * duration_;
    }

    bool HasNothingLeft() const {
        return !pieces_.empty() &&
               std::ranges::none_of(pieces_, [](const Piece& piece) { return piece.tween->IsAlive(); });
    }

    std::vector<Piece> pieces_;  // By start, then in the order of adding.
    double lastAppendedAt_ = 0;
};

/// Null for an empty or ended handle.
SequenceState* Open(const std::shared_ptr<TweenState>& state) {
    // The cast also gives null for a tween that is not a sequence.
    return state && state->IsAlive() ? dynamic_cast<SequenceState*>(state.get()) : nullptr;
}

}  // namespace

Sequence Sequence::Append(Tween tween) const {
    // If the sequence is empty or over, the tween is not taken in and stays independent.
    if (SequenceState* sequence = Open(state_)) sequence->Append(std::move(tween.state_));
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (SequenceState* sequence = Open(state_)) sequence->Join(std::move(tween.state_));
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    if (SequenceState* sequence = Open(state_)) sequence->Insert(atSeconds, std::move(tween.state_));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceState* sequence = Open(state_)) sequence->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    // Checked before the delay is made, because Delay adds it to the TweenSystem at once; with no
    // sequence to hold it, the action would run by itself.
    return IsAlive() ? Append(Tweens::Delay(0, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action action) const {
    return IsAlive() ? Insert(atSeconds, Tweens::Delay(0, std::move(action))) : *this;
}

Sequence Tweens::MakeSequence() {
    // Starts with no length and no pieces; both grow with what is added.
    return Sequence(TweenSystem::Add(std::make_shared<SequenceState>()));
}

}  // namespace engine
