#include "server/storage_guard.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "server/address_shares.h"
#include "server/refusal.h"

namespace strivix::server {
namespace {

using protocol::ErrorCode;

constexpr double kHour = 60 * 60;
// The room kept for the players who are already here: their saves rewrite what they hold, which takes room only for
// the write-ahead log (up to 4 MiB beside the database) and a little growth.
constexpr std::uint64_t kLeastReserveBytes = 32 << 20;
constexpr double kReserveShareOfDisk = 0.02;
constexpr std::size_t kForgetAbove = 1024;  // addresses kept before those with nothing lately are looked for

}  // namespace

void StorageGuard::AdmitNewAccount(std::string_view address, double now) {
    if (address.empty()) return;
    if (IsDownToReserve()) RefuseForReserve();
    const std::scoped_lock lock(mutex_);
    ForgetTheOld(now);
    std::deque<double>& made = madeBy_[AddressKey(address)];
    while (!made.empty() && made.front() <= now - kHour) made.pop_front();
    if (std::ssize(made) >= kNewAccountsPerAddressPerHour) {
        const auto minutes = static_cast<int>(std::ceil((made.front() + kHour - now) / 60));
        throw Refusal(ErrorCode::TooManyNewAccounts,
                      fmt::format("Too many accounts have been made from this address in the last hour. Try again in "
                                  "{} minutes.",
                                  minutes));
    }
    made.push_back(now);
}

bool StorageGuard::IsDownToReserve() const {
    struct statvfs disk{};
    if (statvfs(dataFolder_.c_str(), &disk) != 0) return false;  // A write that fails for want of room still says so.
    const auto size = static_cast<double>(disk.f_blocks) * static_cast<double>(disk.f_frsize);
    const std::uint64_t reserve = std::max(kLeastReserveBytes, static_cast<std::uint64_t>(size * kReserveShareOfDisk));
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize <= reserve;
}

void StorageGuard::RefuseForReserve() {
    throw Refusal(ErrorCode::StorageFull,
                  "The service's disk is nearly full, and its last room is kept for the players who have been here "
                  "longer. Try again later.");
}

// Keeps the memory in proportion to the accounts made lately, however many addresses make them.
void StorageGuard::ForgetTheOld(double now) {
    if (madeBy_.size() < std::max(kForgetAbove, 2 * sizeAfterForgetting_)) return;
    std::erase_if(madeBy_,
                  [now](const auto& entry) { return entry.second.empty() || entry.second.back() <= now - kHour; });
    sizeAfterForgetting_ = madeBy_.size();
}

}  // namespace strivix::server
