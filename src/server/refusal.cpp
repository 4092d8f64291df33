/*
 * Turns failed checks into a thrown Refusal, and a protocol error into an HTTP response with the
 * error as its JSON body.
 */
#include "server/refusal.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace strivix::server {
namespace {

// Takes an unsigned byte because a plain char may be signed: the bytes of multi-byte UTF-8
// characters would then be negative and count as control characters.
bool IsControl(unsigned char byte) {
    return byte < ' ' || byte == 0x7F;
}

}  // namespace

void Require(bool holds, std::string_view field, std::string_view rule) {
    if (holds) return;
    auto error = protocol::Error::Make(protocol::ErrorCode::InvalidRequest, fmt::format("{} {}.", field, rule));
    error.details[std::string(field)].emplace_back(rule);
    throw Refusal(std::move(error));
}

void RequireText(std::string_view text, std::string_view field, std::size_t min, std::size_t max) {
    // The limits are in code points, not bytes, so "é" counts as one.
    const auto length = static_cast<std::size_t>(engine::CodePointCount(text));
    Require(length >= min && length <= max, field, fmt::format("must have {} to {} characters", min, max));
    Require(std::ranges::none_of(text, IsControl), field, "must not contain control characters");
}

protocol::HttpResponse ErrorResponse(const protocol::Error& error) {
    return {.status = error.HttpStatus(), .body = engine::ToJsonText(error)};
}

}  // namespace strivix::server
