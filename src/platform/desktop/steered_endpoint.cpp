/*
 * Passes requests on to an inner endpoint, or answers them itself where the steering asks for a
 * fault. Send works on a copy of the steering and tries the faults in a fixed order: no
 * connection, a bare status, a refusal, a canned body. Only then does the inner endpoint see the
 * request, and its answer may still be lost or damaged. The mutex guards the steering and the
 * remembered requests, and is not held while the inner endpoint works.
 */
#include "platform/desktop/steered_endpoint.h"

#include <algorithm>

#include "engine/core/text.h"
#include "protocol/content.h"
#include "protocol/data.h"

namespace strivix::platform {
namespace {

// The string and the brace are left open, so this does not parse as JSON.
constexpr std::string_view kCorruptValue = "{\"cut off";

bool Matches(const std::vector<std::string>& parts, std::string_view path) {
    return std::ranges::any_of(parts, [path](const std::string& part) { return engine::Contains(path, part); });
}

void DamageTitleData(std::string& body, const Steering& steering) {
    // With nothing to damage, the body keeps its exact bytes instead of being parsed and written
    // anew.
    if (steering.droppedTitleData.empty() && steering.corruptTitleData.empty()) return;
    auto result = engine::FromJsonText<protocol::DataResult>(body).value_or(protocol::DataResult{});
    // Dropping comes first, so a key in both lists stays missing: the loop below corrupts only
    // keys that are still there.
    for (const std::string& key : steering.droppedTitleData) result.data.erase(key);
    for (const std::string& key : steering.corruptTitleData) {
        if (result.data.contains(key)) result.data[key] = kCorruptValue;
    }
    body = engine::ToJsonText(result);
}

void DamageBundle(std::string& bytes, BundleDamage damage) {
    // Half the size is rounded down, so 1001 bytes become 500.
    if (damage == BundleDamage::Cut) bytes.resize(bytes.size() / 2);
    // Flipping the lowest bit of the last byte, such as 0x41 to 0x40, changes the content but not
    // the length. An empty body has no last byte to flip.
    if (damage == BundleDamage::Corrupt && !bytes.empty()) bytes.back() ^= 1;
}

}  // namespace

void SteeredEndpoint::SetSteering(const Steering& steering) {
    const std::scoped_lock lock(mutex_);
    steering_ = steering;
}

Steering SteeredEndpoint::CurrentSteering() {
    const std::scoped_lock lock(mutex_);
    return steering_;
}

std::optional<std::string> SteeredEndpoint::LastRequest(std::string_view path) {
    const std::scoped_lock lock(mutex_);
    const auto found = lastRequests_.find(path);
    return found == lastRequests_.end() ? std::nullopt : std::optional(found->second);
}

protocol::HttpResponse SteeredEndpoint::Send(const protocol::HttpRequest& request,
                                             const protocol::TransferProgress& progress) {
    // One copy serves the whole request, so a SetSteering from another thread cannot change the
    // rules halfway through.
    const Steering steering = CurrentSteering();
    if (!steering.IsOnline() || Matches(steering.failing, request.path)) return {.body = "Could not connect."};
    // Only posts are remembered. One that gets a steered status, refusal or body below is
    // remembered as well, but one that failed to connect above is not.
    if (request.method == protocol::Method::Post) {
        const std::scoped_lock lock(mutex_);
        lastRequests_.insert_or_assign(request.path, request.body);
    }
    // The map is walked in the order of its keys and the first match wins: with "/api/" set to 500
    // and "/api/UpdateUserData" to 404, a request to "/api/UpdateUserData" gets 500.
    for (const auto& [part, status] : steering.statuses) {
        if (engine::Contains(request.path, part)) return {.status = status};
    }
    for (const auto& [part, code] : steering.refusals) {
        if (!engine::Contains(request.path, part)) continue;
        const protocol::Error refusal = protocol::Error::Make(code, "Refused, as the steering asks.");
        return {.status = refusal.HttpStatus(), .body = engine::ToJsonText(refusal)};
    }
    for (const auto& [part, body] : steering.bodies) {
        if (engine::Contains(request.path, part)) return {.status = protocol::kHttpOk, .body = body};
    }
    protocol::HttpResponse response = inner_->Send(request, progress);
    // This comes after the inner call on purpose: the request has taken effect, and only the
    // caller does not learn of it.
    if (Matches(steering.unanswered, request.path)) return {.body = "The connection broke off."};
    if (response.Ok() && request.path.ends_with(protocol::GetTitleData::kName))
        DamageTitleData(response.body, steering);
    if (request.path.starts_with(protocol::kBundlePrefix)) DamageBundle(response.body, steering.bundleDamage);
    return response;
}

}  // namespace strivix::platform
