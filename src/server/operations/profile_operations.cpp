// What the service knows about a player, apart from the game's own data.
#include <algorithm>

#include "engine/core/crypto.h"
#include "server/accounts.h"
#include "server/operations.h"
#include "server/ranked/rivals.h"

namespace strivix::server {
namespace {

using namespace protocol;

// These upper bounds go to RequireText along with a lower bound of 1, so the limits on what a
// player may store are kept in one place.
constexpr std::size_t kMaxDisplayNameLength = 32;
constexpr std::size_t kMaxLanguageLength = 35;
constexpr std::size_t kMaxPushTokenLength = 4096;

// An empty id stands for the caller, so a request that names nobody and one that gives the
// caller's own id are treated alike.
bool MeansCaller(const Call& call, const std::string& playerId) {
    return playerId.empty() || playerId == call.PlayerId();
}

AccountInfo OnGetAccountInfo(Call& call, const GetAccountInfo& request) {
    // The answer holds an email address and a username, so another player's id is refused here,
    // where OnGetPlayerProfile would answer with less.
    if (!MeansCaller(call, request.playerId)) throw Refusal(ErrorCode::NotAllowed, "That is another player's account.");
    const Accounts accounts(call.Records());
    // The LEFT JOIN keeps the player's row even when passwords has none for it. The id bound is
    // the caller's, since the one in the request may be empty.
    auto row = call.Records().Query(
        "SELECT display_name, username, email, created_at FROM players LEFT JOIN passwords ON player_id = id "
        "WHERE id = ?",
        call.PlayerId());
    row.Step();
    return {.playerId = call.PlayerId(),
            .displayName = row.Text(0),
            .username = row.Text(1),
            .email = row.Text(2),
            .createdAt = row.Int64(3),
            .customIdLinked = accounts.Has(call.PlayerId(), IdentityKind::CustomId),
            .googleLinked = accounts.Has(call.PlayerId(), IdentityKind::Google),
            .appleLinked = accounts.Has(call.PlayerId(), IdentityKind::Apple)};
}

// Reads the caller's own rows whatever id a request names, so it suits only a profile that is
// known to be the caller's.
std::vector<Location> LocationsOfCaller(Call& call) {
    std::vector<Location> locations;
    auto rows = call.Records().Query("SELECT country_code FROM locations WHERE player_id = ? ORDER BY sequence",
                                     call.PlayerId());
    while (rows.Step()) locations.push_back({rows.Text(0)});
    return locations;
}

PlayerProfile OnGetPlayerProfile(Call& call, const GetPlayerProfile& request) {
    const bool own = MeansCaller(call, request.playerId);
    const std::string& playerId = own ? call.PlayerId() : request.playerId;
    auto row = call.Records().Query("SELECT display_name, language FROM players WHERE id = ?", playerId);
    if (!row.Step()) {
        // The service's own rivals are players whom nobody can be.
        const std::vector<Rival> rivals = RivalsNow(call);
        // Rivals appear on the rating board with ids of their own, so a client can ask for one.
        // They are searched only after the players table has no such row, and with no readable
        // season the list is empty and the id is refused.
        const auto rival = std::ranges::find(rivals, playerId, &Rival::playerId);
        if (rival == rivals.end()) throw Refusal(ErrorCode::AccountNotFound, "There is no such player.");
        return {.playerId = playerId, .displayName = rival->displayInfo};
    }
    // Another player's profile stops at the display name; language and locations are filled in for
    // the caller alone.
    if (!own) return {.playerId = playerId, .displayName = row.Text(0)};
    return {.playerId = playerId,
            .displayName = row.Text(0),
            .language = row.Text(1),
            .locations = LocationsOfCaller(call)};
}

Done OnUpdateDisplayName(Call& call, const UpdateDisplayName& request) {
    RequireText(request.displayName, "displayName", 1, kMaxDisplayNameLength);
    call.Records().Run("UPDATE players SET display_name = ? WHERE id = ?", request.displayName, call.PlayerId());
    return {};
}

Done OnSetProfileLanguage(Call& call, const SetProfileLanguage& request) {
    RequireText(request.language, "language", 1, kMaxLanguageLength);
    call.Records().Run("UPDATE players SET language = ? WHERE id = ?", request.language, call.PlayerId());
    return {};
}

// Each caller is in the same single segment, so neither the call nor the request is looked at.
PlayerSegments OnGetPlayerSegments(Call&, const GetPlayerSegments&) {
    return {.segments = {{std::string(kAllPlayersSegment)}}};
}

// The service sends no push messages, the confirmation that a registration asks for among them, so a hash is all that
// it needs of the token.
Done OnRegisterForPush(Call& call, const RegisterForPush& request) {
    RequireText(request.deviceToken, "deviceToken", 1, kMaxPushTokenLength);
    // There is one column per player, so registering a second device replaces the hash of the
    // first.
    call.Records().Run("UPDATE players SET push_token_hash = ? WHERE id = ?", engine::HashToHex(request.deviceToken),
                       call.PlayerId());
    return {};
}

}  // namespace

// The handlers that run an UPDATE take Add's defaults; one marked ReadsOnly must lose that mark if
// it begins to write.
void AddProfileOperations(Operations& operations) {
    operations.Add(OnGetAccountInfo, Access::LoggedIn, Effect::ReadsOnly);
    operations.Add(OnGetPlayerProfile, Access::LoggedIn, Effect::ReadsOnly);
    operations.Add(OnUpdateDisplayName);
    operations.Add(OnSetProfileLanguage);
    operations.Add(OnGetPlayerSegments, Access::LoggedIn, Effect::ReadsOnly);
    operations.Add(OnRegisterForPush);
}

}  // namespace strivix::server
