#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace strivix::server {

/// What strangers may store. An address may make a bounded number of accounts in any hour, and once the disk is down
/// to its reserve, only the players who have been here a while may store more: a disk filled by a flood of new
/// accounts never refuses an owner's save. Each account's own quota is the operations' (`UpdateUserData`). The
/// game's own calls, which come from no address, are bound by neither. Safe on any thread.
class StorageGuard {
public:
    /// Accounts that one address may make in any hour: a school's or a café's players, who share one, all get in.
    static constexpr int kNewAccountsPerAddressPerHour = 100;
    /// An account younger than this is a newcomer's, whom the reserve does not serve.
    static constexpr std::int64_t kSettledAfterSeconds = 24 * 60 * 60;

    explicit StorageGuard(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    /// Refuses, with `TooManyNewAccounts` or `StorageFull`, an account that `address` is about to make. `now` is in
    /// steady seconds.
    void AdmitNewAccount(std::string_view address, double now);
    /// Refuses with `StorageFull` a write that makes an account store more, from an address, if the disk is down to
    /// its reserve and the account is younger than `kSettledAfterSeconds`. `age` is asked for only then.
    template <class Age>
    void AdmitGrowth(std::string_view address, Age age) const {
        if (!address.empty() && IsDownToReserve() && age() < kSettledAfterSeconds) RefuseForReserve();
    }

    /// Whether the data folder's disk has no more free room than the reserve.
    bool IsDownToReserve() const;

private:
    [[noreturn]] static void RefuseForReserve();
    void ForgetTheOld(double now);

    std::filesystem::path dataFolder_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<double>> madeBy_;  ///< when each address made its accounts, lately
    std::size_t sizeAfterForgetting_ = 0;
};

}  // namespace strivix::server
