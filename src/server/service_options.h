#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/clock.h"
#include "server/cloud_functions.h"
#include "server/guesses.h"
#include "server/passwords.h"
#include "server/sessions.h"

namespace strivix::server {

class RelayTickets;

struct ServiceOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    std::filesystem::path titleDataOverrides;
    const engine::Clock* clock = &engine::Clock::Current();
    /// Makes player ids repeatable. Tokens stay random.
    std::optional<std::uint64_t> seed;
    /// Believes the codes of the desktop's account chooser, which prove nothing: for a service inside the game only.
    bool trustsLocalSignIn = false;
    CloudFunctionTable cloudFunctions = GameCloudFunctions();
    /// Null if no relay goes with the service.
    std::shared_ptr<RelayTickets> relayTickets;
    PasswordHashing passwordHashing{};
    GuessLimits guesses{};
    SessionLimits sessions{};
};

}  // namespace strivix::server
