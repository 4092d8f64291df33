#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "protocol/error.h"
#include "protocol/http.h"

namespace strivix::server {

/// Thrown by an operation to turn a request down. What it has written is rolled back.
/// A message never repeats a value of the request, which may be a secret.
class Refusal : public std::exception {
public:
    explicit Refusal(protocol::Error error) : error_(std::move(error)) {}
    Refusal(protocol::ErrorCode code, std::string message) : error_(protocol::Error::Make(code, std::move(message))) {}

    const protocol::Error& GetError() const { return error_; }
    const char* what() const noexcept override { return error_.message.c_str(); }

private:
    protocol::Error error_;
};

/// Refuses the request as invalid unless the rule holds: `Require(count > 0, "count", "must be positive")`.
void Require(bool holds, std::string_view field, std::string_view rule);
/// A text of `min` to `max` characters, none of them a control character.
void RequireText(std::string_view text, std::string_view field, std::size_t min, std::size_t max);

protocol::HttpResponse ErrorResponse(const protocol::Error& error);

}  // namespace strivix::server
