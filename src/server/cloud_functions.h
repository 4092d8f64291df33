#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace strivix::server {

class Call;

/// Thrown by a cloud function that gives up. Its writes are undone, and the client gets a script error.
class CloudFunctionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Game rules that run on the service, for the logged-in player and as one transaction. Through the call a function
/// reaches the title data, and with `UserData` and `Statistics` also what no client may write. It never commits.
using CloudFunction =
    std::function<engine::Json(Call& call, const engine::Json& parameter, std::vector<std::string>& logs)>;
using CloudFunctionTable = std::map<std::string, CloudFunction, std::less<>>;

/// The functions that the game calls, by name.
CloudFunctionTable GameCloudFunctions();

}  // namespace strivix::server
