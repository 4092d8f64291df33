#include "server/passwords.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <sodium.h>

#include "server/refusal.h"

namespace strivix::server {
namespace {

void RequireSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

Refusal Busy() {
    return {protocol::ErrorCode::ServiceBusy, "The service is busy checking passwords. Try again in a moment."};
}

}  // namespace

struct PasswordHasher::Job {
    std::function<void()> work;
    bool taken = false;
    bool done = false;
    std::exception_ptr failure;
    std::condition_variable_any progressed;
};

int PasswordHashing::DefaultThreads() {
    constexpr int kCoresPerHash = 4;
    constexpr int kMostAtOnce = 4;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / kCoresPerHash, 1, kMostAtOnce);
}

PasswordHasher::PasswordHasher(PasswordHashing limits) : limits_(limits) {
    RequireSodium();
    for (int i = 0; i < limits_.threads; ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
}

PasswordHasher::~PasswordHasher() {
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
}

std::string PasswordHasher::Hash(std::string_view password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    Run([&] {
        if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
            throw std::runtime_error("no memory to hash a password");
        }
    });
    return hash.data();
}

bool PasswordHasher::Verify(const std::string& hash, std::string_view password) {
    bool matches = false;
    Run([&] { matches = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0; });
    return matches;
}

void PasswordHasher::Run(const std::function<void()>& work) {
    std::unique_lock lock(mutex_);
    if (std::ssize(queue_) >= limits_.waiting) throw Busy();
    const auto job = std::make_shared<Job>();
    job->work = work;
    queue_.push_back(job);
    queued_.notify_one();
    if (!job->progressed.wait_for(lock, limits_.patience, [&] { return job->taken; })) {
        std::erase(queue_, job);
        throw Busy();
    }
    job->progressed.wait(lock, [&] { return job->done; });
    if (job->failure) std::rethrow_exception(job->failure);
}

void PasswordHasher::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (queued_.wait(lock, stop, [&] { return !queue_.empty(); })) {
        const std::shared_ptr<Job> job = queue_.front();
        queue_.pop_front();
        job->taken = true;
        job->progressed.notify_all();
        lock.unlock();
        try {
            job->work();
        } catch (...) {
            job->failure = std::current_exception();
        }
        lock.lock();
        job->done = true;
        job->progressed.notify_all();
    }
}

}  // namespace strivix::server
