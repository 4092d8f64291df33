#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/operation.h"

namespace strivix::protocol {

/// The segment that every player is in.
constexpr std::string_view kAllPlayersSegment = "all_players";

/// The ways into an account. It has at most one identity of each kind.
ENGINE_ENUM(IdentityKind, CustomId, Email, Google, Apple)

/// The start of every sign-in code of the desktop's account chooser, which only an embedded service believes.
constexpr std::string_view kLocalCodePrefix = "local:";

struct LoginResult {
    std::string playerId;
    std::string sessionToken;  // a secret: the client keeps it and hands the game an empty text
    bool newlyCreated = false;
    std::string displayName;  // empty until one is set
    ENGINE_RECORD(playerId, sessionToken, newlyCreated, displayName)
};

/// In each login, `countryCode` is filled in by the client from the device's locale and becomes the profile's location.

struct LoginWithCustomId {
    static constexpr std::string_view kName = "LoginWithCustomId";
    using Result = LoginResult;
    std::string customId{};
    bool createAccount = false;
    std::string countryCode{};
    ENGINE_RECORD(customId, createAccount, countryCode)
};

struct LoginWithEmail {
    static constexpr std::string_view kName = "LoginWithEmail";
    using Result = LoginResult;
    std::string email{};
    std::string password{};
    std::string countryCode{};
    ENGINE_RECORD(email, password, countryCode)
};

struct LoginWithProvider {
    static constexpr std::string_view kName = "LoginWithProvider";
    using Result = LoginResult;
    IdentityKind provider = IdentityKind::Google;
    std::string code{};  // the server auth code or identity token
    bool createAccount = false;
    std::string countryCode{};
    ENGINE_RECORD(provider, code, createAccount, countryCode)
};

/// That the caller holds a way into the account already, which every change of its ways in asks for: its custom id,
/// its current password (`kind` 1), or a sign-in provider's code. A session's token alone proves nothing.
struct Proof {
    IdentityKind kind = IdentityKind::CustomId;
    std::string secret{};
    ENGINE_RECORD(kind, secret)
};

/// The requests that add, change or remove a way in, each of which carries a `proof`.
template <class Request>
concept ChangesWaysIn = std::same_as<decltype(Request::proof), Proof>;

/// A forced link takes the identity from the account that has it, and replaces this account's own of that kind.

struct LinkCustomId {
    static constexpr std::string_view kName = "LinkCustomId";
    using Result = Done;
    std::string customId{};
    bool force = false;
    Proof proof{};
    ENGINE_RECORD(customId, force, proof)
};

struct LinkProvider {
    static constexpr std::string_view kName = "LinkProvider";
    using Result = Done;
    IdentityKind provider = IdentityKind::Google;
    std::string code{};
    bool force = false;
    Proof proof{};
    ENGINE_RECORD(provider, code, force, proof)
};

struct LinkEmail {
    static constexpr std::string_view kName = "LinkEmail";
    using Result = Done;
    std::string email{};
    std::string password{};  // 6 to 100 bytes
    std::string username{};
    Proof proof{};
    ENGINE_RECORD(email, password, username, proof)
};

struct Unlink {
    static constexpr std::string_view kName = "Unlink";
    using Result = Done;
    IdentityKind kind = IdentityKind::CustomId;
    std::string customId{};  // if given, the account's custom id must be this one
    Proof proof{};
    ENGINE_RECORD(kind, customId, proof)
};

/// Always refused with ProviderUnavailable: the service has no way to send mail.
struct SendRecoveryEmail {
    static constexpr std::string_view kName = "SendRecoveryEmail";
    using Result = Done;
    std::string email{};
    ENGINE_RECORD(email)
};

struct AccountInfo {
    std::string playerId;
    std::string displayName;
    std::string username;
    std::string email;           // empty for an account without a password
    std::int64_t createdAt = 0;  // Unix seconds
    bool customIdLinked = false;
    bool googleLinked = false;
    bool appleLinked = false;
    ENGINE_RECORD(playerId, displayName, username, email, createdAt, customIdLinked, googleLinked, appleLinked)
};

struct GetAccountInfo {
    static constexpr std::string_view kName = "GetAccountInfo";
    using Result = AccountInfo;
    std::string playerId{};  // empty, or the caller's own
    ENGINE_RECORD(playerId)
};

struct UpdateDisplayName {
    static constexpr std::string_view kName = "UpdateDisplayName";
    using Result = Done;
    std::string displayName{};  // 1 to 32 characters; need not be unique
    ENGINE_RECORD(displayName)
};

struct SetProfileLanguage {
    static constexpr std::string_view kName = "SetProfileLanguage";
    using Result = Done;
    std::string language{};  // "en"
    ENGINE_RECORD(language)
};

struct Location {
    std::string countryCode;  // two capitals
    ENGINE_RECORD(countryCode)
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
    std::string language;             // the caller's own profile only
    std::vector<Location> locations;  // the caller's own profile only; the latest is last
    ENGINE_RECORD(playerId, displayName, language, locations)
};

struct GetPlayerProfile {
    static constexpr std::string_view kName = "GetPlayerProfile";
    using Result = PlayerProfile;
    std::string playerId{};  // empty for the caller
    ENGINE_RECORD(playerId)
};

struct Segment {
    std::string Id;
    ENGINE_RECORD(Id)
};

struct PlayerSegments {
    std::vector<Segment> segments;
    ENGINE_RECORD(segments)
};

struct GetPlayerSegments {
    static constexpr std::string_view kName = "GetPlayerSegments";
    using Result = PlayerSegments;
    ENGINE_RECORD()
};

struct RegisterForPush {
    static constexpr std::string_view kName = "RegisterForPush";
    using Result = Done;
    std::string deviceToken{};
    bool sendConfirmation = false;
    std::string confirmationMessage{};
    ENGINE_RECORD(deviceToken, sendConfirmation, confirmationMessage)
};

}  // namespace strivix::protocol
