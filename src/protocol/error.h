#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace strivix::protocol {

/// Peers store and compare these numbers: add, never renumber.
ENGINE_ENUM(ErrorCode, InvalidRequest = 1000, AccountNotFound = 1001, WrongPassword = 1002,
            NotAuthenticated = 1003,  // no session token, or an unknown one
            NotAllowed = 1004,
            NotFound = 1005,  // no such operation or file
            TooLarge = 1006, ProviderUnavailable = 1007, AccountNotLinked = 1008,
            AccountAlreadyLinked = 1011,            // this account has another identity of the same kind
            LinkedAccountAlreadyClaimed = 1012,     // the provider's identity belongs to another account
            QuotaExceeded = 1013,                   // the account holds as much as it may: remove something first
            LinkedIdentifierAlreadyClaimed = 1184,  // the custom id or e-mail address belongs to another account
            TooManyAttempts = 1200,                 // too many wrong passwords lately: try again later
            TooManyNewAccounts = 1201,              // too many accounts made from the address lately: try later
            ServiceFailure = 2000,                  // the service could not do its own part, such as writing to disk
            ConnectionFailure = 2001,               // made by the client when no readable answer came
            ServiceBusy = 2002,                     // too many requests of this kind at once: try again soon
            StorageFull = 2003)                     // the service's disk has no room for the write: try again later

/// The answer to a request that changed nothing.
struct Error {
    ErrorCode code = ErrorCode::ServiceFailure;
    std::string name;  // of the code
    std::string message;
    std::map<std::string, std::vector<std::string>> details;  // by request field: what is wrong with it

    static Error Make(ErrorCode code, std::string message);

    /// Name, code, message and details as one text for the log.
    std::string Report() const;
    int HttpStatus() const;

    ENGINE_RECORD(code, name, message, details)
};

}  // namespace strivix::protocol
