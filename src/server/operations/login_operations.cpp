// Getting into an account, and changing the ways into it.
#include <algorithm>

#include "engine/core/text.h"
#include "server/accounts.h"
#include "server/operations.h"
#include "server/service_options.h"

namespace strivix::server {
namespace {

using namespace protocol;

constexpr std::size_t kMaxSecretLength = 256;
constexpr std::size_t kMaxUsernameLength = 64;
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxPasswordLength = 100;

Identity CustomIdentity(const std::string& customId) {
    RequireText(customId, "customId", 1, kMaxSecretLength);
    return {IdentityKind::CustomId, customId};
}

Identity EmailIdentity(const std::string& email) {
    RequireText(email, "email", 1, kMaxSecretLength);
    Require(engine::Contains(email, '@'), "email", "must be an address");
    return {IdentityKind::Email, engine::ToLower(email)};
}

Identity ProviderIdentity(const Call& call, IdentityKind provider, const std::string& code) {
    Require(provider == IdentityKind::Google || provider == IdentityKind::Apple, "provider", "must be a provider");
    if (!call.Options().trustsLocalSignIn || !code.starts_with(kLocalCodePrefix)) {
        throw Refusal(ErrorCode::ProviderUnavailable, "This service cannot verify a sign-in provider's code.");
    }
    RequireText(code, "code", kLocalCodePrefix.size() + 1, kMaxSecretLength);
    return {provider, code};
}

Refusal NoSuchAccount() {
    return {ErrorCode::AccountNotFound, "There is no such account."};
}

void RecordLocation(Call& call, const std::string& playerId, const std::string& countryCode) {
    if (countryCode.empty()) return;
    const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
    Require(countryCode.size() == 2 && std::ranges::all_of(countryCode, isCapital), "countryCode",
            "must be two capitals");
    call.Records().Run("REPLACE INTO locations (player_id, country_code) VALUES (?, ?)", playerId, countryCode);
}

/// A change of the ways in ends every other session of the player: a password changed for fear of a thief ends the
/// thief's session too.
void EndOtherSessions(Call& call) {
    Accounts(call.Records()).EndSessions(call.PlayerId(), call.CallersSession().tokenHash);
}

LoginResult Admit(Call& call, const std::string& playerId, IdentityKind way, const std::string& countryCode) {
    Accounts accounts(call.Records());
    RecordLocation(call, playerId, countryCode);
    accounts.NoteAddress(playerId, GuessLimiter::AddressKey(call.Peer()), call.Now());
    return {.playerId = playerId,
            .sessionToken = accounts.OpenSession(playerId, way, call.Now()),
            .displayName = accounts.DisplayName(playerId).value_or("")};
}

LoginResult LogIn(Call& call, const Identity& identity, bool createAccount, const std::string& countryCode) {
    Accounts accounts(call.Records());
    if (const auto owner = accounts.OwnerOf(identity)) return Admit(call, *owner, identity.kind, countryCode);
    if (!createAccount) throw NoSuchAccount();
    call.Storage().AdmitNewAccount(call.Peer(), call.Options().clock->Seconds());
    const std::string playerId = accounts.Create(call.Now(), call.Options().seed);
    accounts.Link(playerId, identity);
    LoginResult result = Admit(call, playerId, identity.kind, countryCode);
    result.newlyCreated = true;
    return result;
}

Done Link(Call& call, const Identity& identity, bool force, ErrorCode claimed) {
    Accounts accounts(call.Records());
    const std::optional<std::string> owner = accounts.OwnerOf(identity);
    if (!force && owner && *owner != call.PlayerId()) throw Refusal(claimed, "It is linked to another account.");
    if (!force && accounts.Has(call.PlayerId(), identity.kind)) {
        throw Refusal(ErrorCode::AccountAlreadyLinked, "This account is already linked.");
    }
    accounts.Link(call.PlayerId(), identity);
    EndOtherSessions(call);
    // The account that it was taken from has lost a way in.
    if (owner && *owner != call.PlayerId()) accounts.EndSessions(*owner);
    return {};
}

std::string PasswordHashOf(engine::Database& records, const std::string& playerId) {
    auto row = records.Query("SELECT hash FROM passwords WHERE player_id = ?", playerId);
    return row.Step() ? row.Text(0) : std::string();
}

/// Counts the try against the account and the caller's address before the password is checked. A right password is
/// not held against them, nor one that could not be checked; a wrong one puts their next tries behind those of callers
/// who have given none. `known` says that the address has logged in to the account before.
bool IsRightPassword(Call& call, const std::string& playerId, const std::string& hash, std::string_view password,
                     bool known) {
    GuessLimiter& guesses = call.Passwords().guesses;
    const double now = call.Options().clock->Seconds();
    const Asker asker = guesses.AskerOf(playerId, call.Peer(), now);
    guesses.Take(playerId, call.Peer(), known, now);
    bool right = false;
    try {
        right = call.Passwords().hasher.Verify(hash, password, asker);
    } catch (...) {
        guesses.GiveBack(playerId, call.Peer());
        throw;
    }
    if (right) {
        guesses.GiveBack(playerId, call.Peer());
    } else {
        guesses.Wrong(playerId, call.Peer(), now);
    }
    return right;
}

Refusal Unproven() {
    return {ErrorCode::NotAllowed,
            "Changing the ways into this account needs proof of one that it has: its custom id or its password."};
}

/// Every change of the ways into an account, adding, changing or removing one, asks first for proof of a way in that
/// the account has, as a bank asks for the password again before a new payee: a token alone, stolen or left behind on
/// a shared machine, whatever its age, must not give its holder a way in of their own, nor take the owner's. What is
/// proven is read as last committed, so that the writer waits for no password; a password given counts as a login's
/// would against guessing.
void ProveWayIn(Call& call, const Proof& proof) {
    if (proof.secret.empty()) throw Unproven();
    RequireText(proof.secret, "proof", 1, kMaxSecretLength);
    if (proof.kind != IdentityKind::Email) {
        const Identity identity = proof.kind == IdentityKind::CustomId
                                      ? Identity{IdentityKind::CustomId, proof.secret}
                                      : ProviderIdentity(call, proof.kind, proof.secret);
        const bool proven = Accounts(call.Committed()).OwnerOf(identity) == call.PlayerId();
        call.EndReading();
        if (!proven) throw Unproven();
        return;
    }
    const Accounts accounts(call.Committed());
    const std::string hash = PasswordHashOf(call.Committed(), call.PlayerId());
    const bool known = accounts.HasLoggedInFrom(call.PlayerId(), GuessLimiter::AddressKey(call.Peer()), call.Now());
    call.EndReading();
    if (hash.empty()) throw Unproven();
    if (!IsRightPassword(call, call.PlayerId(), hash, proof.secret, known)) {
        throw Refusal(ErrorCode::WrongPassword, "The password is wrong.");
    }
}

LoginResult OnLoginWithCustomId(Call& call, const LoginWithCustomId& request) {
    return LogIn(call, CustomIdentity(request.customId), request.createAccount, request.countryCode);
}

LoginResult OnLoginWithProvider(Call& call, const LoginWithProvider& request) {
    const Identity identity = ProviderIdentity(call, request.provider, request.code);
    return LogIn(call, identity, request.createAccount, request.countryCode);
}

LoginResult OnLoginWithEmail(Call& call, const LoginWithEmail& request) {
    RequireText(request.password, "password", 1, kMaxPasswordLength);
    const Accounts accounts(call.Records());
    const std::optional<std::string> owner = accounts.OwnerOf(EmailIdentity(request.email));
    if (!owner) throw NoSuchAccount();
    const std::string hash = PasswordHashOf(call.Records(), *owner);
    const bool known = accounts.HasLoggedInFrom(*owner, GuessLimiter::AddressKey(call.Peer()), call.Now());
    call.Commit();
    if (!IsRightPassword(call, *owner, hash, request.password, known)) {
        throw Refusal(ErrorCode::WrongPassword, "The password is wrong.");
    }
    return Admit(call, *owner, IdentityKind::Email, request.countryCode);
}

Done OnLinkCustomId(Call& call, const LinkCustomId& request) {
    ProveWayIn(call, request.proof);
    return Link(call, CustomIdentity(request.customId), request.force, ErrorCode::LinkedIdentifierAlreadyClaimed);
}

Done OnLinkProvider(Call& call, const LinkProvider& request) {
    const Identity identity = ProviderIdentity(call, request.provider, request.code);
    ProveWayIn(call, request.proof);
    return Link(call, identity, request.force, ErrorCode::LinkedAccountAlreadyClaimed);
}

// Never forced: knowing an address proves nothing.
Done OnLinkEmail(Call& call, const LinkEmail& request) {
    const Identity identity = EmailIdentity(request.email);
    RequireText(request.password, "password", kMinPasswordLength, kMaxPasswordLength);
    RequireText(request.username, "username", 0, kMaxUsernameLength);
    ProveWayIn(call, request.proof);  // before the hash, which is the costly part
    PasswordGuard& passwords = call.Passwords();
    const Asker asker = passwords.guesses.AskerOf(call.PlayerId(), call.Peer(), call.Options().clock->Seconds());
    const std::string hash = passwords.hasher.Hash(request.password, asker);
    // The account's own e-mail again, with its password proven: a new password, which ends the sessions of the old.
    if (Accounts(call.Records()).OwnerOf(identity) == call.PlayerId()) {
        call.Records().Run("UPDATE passwords SET hash = ?, username = ? WHERE player_id = ?", hash, request.username,
                           call.PlayerId());
        EndOtherSessions(call);
        return {};
    }
    Link(call, identity, false, ErrorCode::LinkedIdentifierAlreadyClaimed);
    call.Records().Run("INSERT INTO passwords (player_id, email, username, hash) VALUES (?, ?, ?, ?)", call.PlayerId(),
                       request.email, request.username, hash);
    return {};
}

Done OnUnlink(Call& call, const Unlink& request) {
    ProveWayIn(call, request.proof);
    Accounts accounts(call.Records());
    const bool named = request.kind == IdentityKind::CustomId && !request.customId.empty();
    const bool linked = named ? accounts.OwnerOf(CustomIdentity(request.customId)) == call.PlayerId()
                              : accounts.Has(call.PlayerId(), request.kind);
    if (!linked) throw Refusal(ErrorCode::AccountNotLinked, "This account has no such link.");
    // An account whose password is its only way in would be shut for good without it. Removing the last custom id or
    // provider is how the game deletes an account, which is meant, so only the e-mail is kept.
    if (request.kind == IdentityKind::Email && accounts.WaysIn(call.PlayerId()) == 1) {
        throw Refusal(ErrorCode::NotAllowed, "It is this account's last way in: link another before removing it.");
    }
    accounts.Unlink(call.PlayerId(), request.kind);
    EndOtherSessions(call);
    return {};
}

Done OnSendRecoveryEmail(Call&, const SendRecoveryEmail&) {
    throw Refusal(ErrorCode::ProviderUnavailable, "This service cannot send e-mail.");
}

}  // namespace

void AddLoginOperations(Operations& operations) {
    operations.Add(OnLoginWithCustomId, Access::Anyone);
    operations.Add(OnLoginWithProvider, Access::Anyone);
    operations.Add(OnLoginWithEmail, Access::Anyone);
    operations.Add(OnSendRecoveryEmail, Access::Anyone, Effect::ReadsOnly);
    operations.Add(OnLinkCustomId);
    operations.Add(OnLinkProvider);
    operations.Add(OnLinkEmail);
    operations.Add(OnUnlink);
}

}  // namespace strivix::server
