/*
 * Builds the table that finds a game function by its name.
 */
#include "server/cloud_functions.h"

#include "server/ranked/ranked_functions.h"

namespace strivix::server {
namespace {

// Fits a function that writes no logs to the CloudFunction signature by taking the logs argument
// and dropping it.
CloudFunction WithoutLogs(engine::Json (*function)(Call&, const engine::Json&)) {
    return [function](Call& call, const engine::Json& parameter, auto& /*logs*/) { return function(call, parameter); };
}

}  // namespace

CloudFunctionTable GameCloudFunctions() {
    return {{"PlayerTicketManager", WithoutLogs(PlayerTicketManager)},
            {"PlayerUpdateMMR", WithoutLogs(PlayerUpdateMMR)},
            {"DeletePlayerPvP", WithoutLogs(DeletePlayerPvP)}};
}

}  // namespace strivix::server
