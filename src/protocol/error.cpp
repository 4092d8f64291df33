/*
 * Builds an error from its code, renders it as log text and maps it to an HTTP status. Several
 * codes share one status, so the status alone does not tell which error occurred; the code does.
 */
#include "protocol/error.h"

#include <fmt/format.h>

#include "protocol/http.h"

namespace strivix::protocol {

Error Error::Make(ErrorCode code, std::string message) {
    // The name is derived from the code, so the two agree. The details start empty.
    return {.code = code, .name = std::string(engine::EnumName(code)), .message = std::move(message), .details = {}};
}

std::string Error::Report() const {
    std::string report = fmt::format("{} ({}): {}", name, static_cast<int>(code), message);
    for (const auto& [field, complaints] : details) {
        // Two complaints about one field give two lines, each starting with that field's name.
        for (const std::string& complaint : complaints) report += fmt::format("\n{}: {}", field, complaint);
    }
    return report;
}

int Error::HttpStatus() const {
    // Lists every code and has no default, so that a compiler can warn about a newly added one.
    switch (code) {
        case ErrorCode::WrongPassword:
        case ErrorCode::NotAuthenticated: return kHttpUnauthorized;
        case ErrorCode::NotAllowed:
        case ErrorCode::ProviderUnavailable:
        case ErrorCode::QuotaExceeded: return kHttpForbidden;
        case ErrorCode::AccountNotFound:
        case ErrorCode::NotFound: return kHttpNotFound;
        case ErrorCode::AccountNotLinked:
        case ErrorCode::AccountAlreadyLinked:
        case ErrorCode::LinkedAccountAlreadyClaimed:
        case ErrorCode::LinkedIdentifierAlreadyClaimed: return kHttpConflict;
        case ErrorCode::TooLarge: return kHttpTooLarge;
        case ErrorCode::TooManyAttempts:
        case ErrorCode::TooManyNewAccounts: return kHttpTooManyRequests;
        case ErrorCode::ServiceBusy:
        case ErrorCode::StorageFull: return kHttpUnavailable;
        case ErrorCode::ServiceFailure:
        case ErrorCode::ConnectionFailure: return kHttpServerError;
        case ErrorCode::InvalidRequest: break;
    }
    // Also the answer for a number outside the enumeration.
    return kHttpBadRequest;
}

}  // namespace strivix::protocol
