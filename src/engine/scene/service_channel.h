#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"

namespace engine {

/// Carries one service's slow work off the main thread, and its answers back: always on a later frame, never inside
/// the request, and in the order of the requests.
class ServiceChannel {
public:
    /// Hands something to the main thread. Work may call it any number of times, for progress and for its result.
    using Post = std::function<void(std::function<void()>)>;

    ServiceChannel();
    /// Finishes the work already asked for, so that a last save is not lost, and drops the answers.
    ~ServiceChannel();
    ServiceChannel(const ServiceChannel&) = delete;
    ServiceChannel& operator=(const ServiceChannel&) = delete;

    /// `work` runs on the channel's own thread, and must touch nothing of the game.
    void Run(std::function<void(const Post&)> work);

    /// Runs `work` and gives its result to `answer`.
    template <class Work, class... Result>
    void Request(Work work, Callback<Result...> answer) {
        Run([work = std::move(work), answer = std::move(answer)](const Post& post) mutable {
            post([answer, result = work()] { answer(result); });
        });
    }

    /// An answer that needs no work; it still waits its turn.
    void Answer(Action answer);

    /// Whether every request has been answered.
    bool IsIdle() const;

private:
    friend class AnswerDelivery;
    class Line;

    std::shared_ptr<Line> line_;
};

}  // namespace engine
