/*
 * Runs each channel's work on a thread of its own and brings the replies back to the main thread.
 * Run stamps a request with its frame and number, and Line queues the work and stores what it
 * posts. AnswerDelivery then collects the replies of all channels, sorts them by request number
 * and calls them in the Answers phase. In a deterministic world the work runs at once on the
 * caller's thread, but its replies take the same way back.
 */
#include "engine/scene/service_channel.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

/// The part of a channel that its thread and the main thread share.
class ServiceChannel::Line {
public:
    struct Stamp {
        int64_t frame;
        uint64_t number;  ///< Counts the requests of all channels.
    };
    struct Reply {
        Stamp request;
        std::function<void()> deliver;
    };
    using Work = std::function<void(const Post&)>;

    void Perform(Stamp request, const Work& work) {
        // Takes the mutex, so Perform must be called without it. It holds a plain pointer to this
        // Line, so a copy of it must not outlive the Line.
        const Post post = [this, request](std::function<void()> deliver) {
            const std::scoped_lock lock(mutex_);
            replies_.push_back({request, std::move(deliver)});
        };
        try {
            work(post);
        } catch (...) {  // Faults are reported on the main thread.
            post([error = std::current_exception()] { std::rethrow_exception(error); });
        }
    }

    void Enqueue(Stamp request, Work work) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({request, std::move(work)});
        ++unfinished_;
        // The thread starts with the first job, so a channel that is never used, or runs only
        // deterministic work, has none.
        if (!thread_.joinable()) thread_ = std::thread(&Line::Serve, this);
        wakeUp_.notify_one();
    }

    std::vector<Reply> TakeRepliesAskedBefore(int64_t frame) {
        const std::scoped_lock lock(mutex_);
        std::vector<Reply> taken;
        // One thread serves the jobs in order, so replies lie in request order and the loop can
        // stop at the first recent one. A request made in frame 10 is answered in frame 11 at the
        // earliest.
        for (; !replies_.empty() && replies_.front().request.frame < frame; replies_.pop_front()) {
            taken.push_back(std::move(replies_.front()));
        }
        return taken;
    }

    bool IsIdle() {
        const std::scoped_lock lock(mutex_);
        return unfinished_ == 0 && replies_.empty();
    }

    void Close() {
        {
            // Set under the mutex, so that Serve cannot miss it between its test and its wait. The
            // lock ends before the join, because Serve needs the mutex to finish.
            const std::scoped_lock lock(mutex_);
            closing_ = true;
        }
        wakeUp_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    struct Job {
        Stamp request;
        Work work;
    };

    void Serve() {
        std::unique_lock lock(mutex_);
        while (true) {
            wakeUp_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
            // Leaves only when no jobs remain, so work queued before Close is still done.
            if (jobs_.empty()) return;
            const Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Unlocked during the work, so that post can take the mutex and the main thread is not
            // held up.
            lock.unlock();
            Perform(job.request, job.work);
            lock.lock();
            // Lowered after the work has posted, so IsIdle cannot report true while a reply is
            // still to come.
            --unfinished_;
        }
    }

    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<Job> jobs_;
    std::deque<Reply> replies_;
    int unfinished_ = 0;
    bool closing_ = false;
    std::thread thread_;
};

/// Hands the replies of every channel to the game, once a frame.
class AnswerDelivery final : public System {
    using Line = ServiceChannel::Line;

public:
    Line::Stamp NoteRequest(const std::shared_ptr<Line>& line) {
        // Each line is listed once; a second entry would be useless, as one pass takes all its due
        // replies.
        if (std::ranges::none_of(lines_, [&](const auto& known) { return known.lock() == line; })) {
            lines_.push_back(line);
        }
        return {Time::Frame(), ++requests_};
    }

    void Run(Phase phase) override {
        if (phase != Phase::Answers) return;
        for (const auto& [line, reply] : CollectReplies()) {
            // Tested again for each reply, because an earlier answer may have destroyed the
            // channel.
            if (!line.expired()) Guarded("a service's answer", reply.deliver);
        }
    }

private:
    using Delivery = std::pair<std::weak_ptr<Line>, Line::Reply>;

    std::vector<Delivery> CollectReplies() {
        std::erase_if(lines_, [](const auto& line) { return line.expired(); });
        std::vector<Delivery> deliveries;
        for (const auto& line : lines_) {
            for (Line::Reply& reply : line.lock()->TakeRepliesAskedBefore(Time::Frame())) {
                deliveries.emplace_back(line, std::move(reply));
            }
        }
        // Replies to one request share a number, and the stable sort keeps them in posted order,
        // with progress before the result.
        std::ranges::stable_sort(deliveries, {}, [](const Delivery& each) { return each.second.request.number; });
        return deliveries;
    }

    // Weak, so that a destroyed channel's undelivered replies go with it.
    std::vector<std::weak_ptr<Line>> lines_;
    uint64_t requests_ = 0;
};

ServiceChannel::ServiceChannel() : line_(std::make_shared<Line>()) {}

ServiceChannel::~ServiceChannel() {
    // Blocks until the queued work is done. The Line is released afterwards, which drops its
    // replies.
    line_->Close();
}

void ServiceChannel::Run(std::function<void(const Post&)> work) {
    const Line::Stamp request = World::Use<AnswerDelivery>().NoteRequest(line_);
    // Perform only stores the replies, so even here no answer runs inside the request.
    if (World::Current().IsDeterministic()) return line_->Perform(request, work);
    line_->Enqueue(request, std::move(work));
}

void ServiceChannel::Answer(Action answer) {
    Run([answer = std::move(answer)](const Post& post) { post(answer); });
}

bool ServiceChannel::IsIdle() const {
    return line_->IsIdle();
}

}  // namespace engine
