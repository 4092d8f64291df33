#include "server/sessions.h"

#include <algorithm>

namespace strivix::server {
namespace {

constexpr std::size_t kForgetAbove = 1024;  ///< Sessions kept before the idle ones are looked for.

}  // namespace

bool SessionUses::Use(const std::string& tokenHash, std::int64_t begunAt, std::int64_t now) {
    if (now - begunAt > limits_.lifetime) return false;
    const std::scoped_lock lock(mutex_);
    const auto entry = lastUse_.find(tokenHash);
    const std::int64_t lastUse = entry != lastUse_.end() ? std::max(entry->second, begunAt) : begunAt;
    if (now - lastUse > limits_.idle) return false;
    if (entry != lastUse_.end()) {
        entry->second = std::max(entry->second, now);
        return true;
    }
    ForgetTheIdle(now);
    lastUse_.emplace(tokenHash, now);
    return true;
}

// Keeps the memory in proportion to the sessions in use, however many have been opened.
void SessionUses::ForgetTheIdle(std::int64_t now) {
    if (lastUse_.size() < std::max(kForgetAbove, 2 * sizeAfterForgetting_)) return;
    std::erase_if(lastUse_, [&](const auto& entry) { return now - entry.second > limits_.idle; });
    sizeAfterForgetting_ = lastUse_.size();
}

}  // namespace strivix::server
