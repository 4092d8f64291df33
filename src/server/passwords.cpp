/*
 * Hashes and checks passwords on a few dedicated threads while the callers block. Hash and Verify
 * wrap their libsodium call in a closure for Run, which queues it as a Job; Serve takes the job
 * that Precedes puts first, works it with the mutex released and wakes its caller. The queue, the
 * turns and the jobs' flags change only under that one mutex.
 */
#include "server/passwords.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>

#include <sodium.h>

#include "server/refusal.h"
#include "server/worker_pool.h"

namespace strivix::server {
namespace {

void RequireSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Refusal Busy() {
    return {protocol::ErrorCode::ServiceBusy, "The service is busy checking passwords. Try again in a moment."};
}

}  // namespace

struct PasswordHasher::Job {
    std::function<void()> work;
    Asker asker;
    std::uint64_t arrival = 0;
    /// When its address last asked before it, in steady seconds; minus infinity if not lately.
    double lastTurn = 0;
    bool taken = false;
    bool refused = false;  // its place was given to one who comes before it
    bool done = false;
    std::exception_ptr failure;
    std::condition_variable_any progressed;
};

int PasswordHashing::DefaultThreads() {
    constexpr int kCoresPerHash = 4;
    constexpr int kMostAtOnce = 4;
    // 8 cores give 8 / 4 = 2 threads, and 64 give 16, cut to 4. hardware_concurrency may return 0
    // if it cannot tell, which becomes 1.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / kCoresPerHash, 1, kMostAtOnce);
}

PasswordHasher::PasswordHasher(PasswordHashing limits) : limits_(limits) {
    RequireSodium();
    for (int i = 0; i < limits_.threads; ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
}

PasswordHasher::~PasswordHasher() {
    // All are asked to stop before clear() joins any, so they wind down together. Serve leaves its
    // loop only when the queue is empty, so waiting jobs are still worked.
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
}

std::string PasswordHasher::Hash(std::string_view password, const Asker& asker) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    Run(
        [&] {
            if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                  crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
                throw std::runtime_error("no memory to hash a password");
            }
        },
        asker);
    return hash.data();
}

bool PasswordHasher::Verify(const std::string& hash, std::string_view password, const Asker& asker) {
    bool matches = false;
    // The hash string carries its own salt and cost limits, so one made with other limits can
    // still be checked.
    Run([&] { matches = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0; }, asker);
    return matches;
}

void PasswordHasher::Run(const std::function<void()>& work, const Asker& asker) {
    const WorkerPool::StepAside aside;  // the caller's other requests need not wait for its password
    std::unique_lock lock(mutex_);
    const auto job = std::make_shared<Job>();
    job->work = work;
    job->asker = asker;
    job->arrival = arrivals_++;
    // Asking is a turn, whether it is served or refused: a flood that is refused and asks again at once is still an
    // address that has had its turn, and one that has not asked lately goes before it.
    const double now = SteadySeconds();
    // Read before Served records this call, or the job would find its own turn here.
    job->lastTurn = turns_.LastServed(asker.address, now).value_or(-std::numeric_limits<double>::infinity());
    turns_.Served(asker.address, now);
    if (std::ssize(queue_) >= limits_.waiting) {
        const auto last =
            std::ranges::max_element(queue_, [&](const auto& a, const auto& b) { return Precedes(*a, *b); });
        // A newcomer that ties with the last in all else has the later arrival and is refused.
        // With no waiting places the queue is empty and max_element returns end().
        if (last == queue_.end() || !Precedes(*job, **last)) throw Busy();
        (*last)->refused = true;
        (*last)->progressed.notify_all();
        queue_.erase(last);
    }
    queue_.push_back(job);
    queued_.notify_one();
    if (!job->progressed.wait_for(lock, limits_.patience, [&] { return job->taken || job->refused; })) {
        // Neither taken nor refused, the job is still queued; left there, its work would later run
        // on references to a caller that has gone.
        std::erase(queue_, job);
        throw Busy();
    }
    if (job->refused) throw Busy();
    // Patience no longer counts once a thread has the job: the work writes to the caller's locals,
    // so the caller must stay until it is done.
    job->progressed.wait(lock, [&] { return job->done; });
    if (job->failure) std::rethrow_exception(job->failure);
}

bool PasswordHasher::Precedes(const Job& job, const Job& other) const {
    const auto standing = [](const Asker& asker) {
        // Three failures at the address but none at this account give (1, 3), which goes before
        // (2, 1), one failure at both.
        return std::pair((asker.addressFailures > 0) + (asker.accountFailures > 0), asker.addressFailures);
    };
    if (standing(job.asker) != standing(other.asker)) return standing(job.asker) < standing(other.asker);
    return std::pair(job.lastTurn, job.arrival) < std::pair(other.lastTurn, other.arrival);
}

void PasswordHasher::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (queued_.wait(lock, stop, [&] { return !queue_.empty(); })) {
        const auto next =
            std::ranges::min_element(queue_, [&](const auto& a, const auto& b) { return Precedes(*a, *b); });
        const std::shared_ptr<Job> job = *next;
        queue_.erase(next);
        job->taken = true;
        job->progressed.notify_all();
        lock.unlock();
        try {
            job->work();
        } catch (...) {
            // An exception that left the thread's function would end the process, so it is kept
            // for Run to rethrow to the caller.
            job->failure = std::current_exception();
        }
        lock.lock();
        job->done = true;
        job->progressed.notify_all();
    }
}

}  // namespace strivix::server
