#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace engine {

class Component;
struct RoutineState;

/// What a routine waits for. No wait is over at once: all but EndOfFrame last at least until the next frame.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
/// After the frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Game time, which stands still at time scale 0.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
inline Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

/// A function that runs over several frames, and a handle to its progress.
///
///     Routine Referee::CountDown(int from) {
///         for (int n = from; n > 0; --n) co_await Seconds(1);
///         co_await BlowWhistle();  // another routine
///     }
///     countdown = StartRoutine(CountDown(3));
///
/// Calling the function runs nothing yet. Write routines as methods or free functions that take their arguments by
/// value; a lambda's captures do not outlive its first wait.
class Routine {
public:
    class Promise {
    public:
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always await_transform(Wait wait);
        /// Starts `other` as part of this routine, unless it is already running, and waits for it to finish.
        std::suspend_always await_transform(Routine other);

    private:
        RoutineState* state_ = nullptr;
    };

    Routine() = default;
    Routine(std::nullptr_t) {}

    /// Whether the handle holds a routine at all, running or not.
    explicit operator bool() const { return state_ != nullptr; }
    bool IsRunning() const;
    bool IsFinished() const;

    /// Harmless when it is empty or not running. Starting it again resumes after the wait that it was in.
    /// A routine that stops itself carries on to its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;

    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    std::shared_ptr<RoutineState> state_;
};

template <class Argument>
inline constexpr bool kOutlivesTheCall = !std::is_reference_v<Argument> && !std::is_same_v<Argument, std::string_view>;

}  // namespace engine

template <>
struct std::coroutine_traits<engine::Routine> {
    using promise_type = engine::Routine::Promise;
};

template <class Self, class... Arguments>
struct std::coroutine_traits<engine::Routine, Self, Arguments...> {
    static_assert((engine::kOutlivesTheCall<Arguments> && ...), "A routine outlives its caller: take values.");
    using promise_type = engine::Routine::Promise;
};
