/*
 * Builds the record of which document versions a player accepted, and upgrades or extends records
 * saved earlier. The setters update the latest version and the matching list together, so the two
 * stay in step. A new acceptance is constructed first and then takes in the old record through
 * CarryOverHistory.
 */
#include "app/records/player_policy_details.h"

#include "engine/core/date_time.h"

namespace strivix {
namespace {

using Versions = std::vector<std::string>;

void AddOnce(Versions& versions, const std::string& version) {
    if (std::ranges::find(versions, version) == versions.end()) versions.push_back(version);
}

// Walks the earlier list first, so a version found in both keeps its older place: {1.0, 1.1} and
// {1.1, 1.2} give {1.0, 1.1, 1.2}. Empty entries of the earlier list are dropped.
Versions Merged(const Versions& earlier, const Versions& later) {
    Versions versions;
    for (const std::string& version : earlier) {
        if (!version.empty()) AddOnce(versions, version);
    }
    for (const std::string& version : later) AddOnce(versions, version);
    return versions;
}

}  // namespace

PlayerPolicyDetails::PlayerPolicyDetails(const std::string& versionPrivacy, const std::string& versionTyC,
                                         std::vector<bool> consents)
    : acceptedOn(DateTime::UtcNow().ToString("MM/dd/yyyy HH:mm:ss", Culture::Invariant())),
      acceptedConsents(std::move(consents)) {
    // Goes through the setters so that both versions also enter the lists, which start empty here.
    SetLatestPrivacyVersionAccepted(versionPrivacy);
    SetLatestTyCVersionAccepted(versionTyC);
}

void PlayerPolicyDetails::SetLatestPrivacyVersionAccepted(const std::string& version) {
    latestPolicyVersionAccepted = version;
    AddOnce(acceptedPolicies, version);
}

void PlayerPolicyDetails::SetLatestTyCVersionAccepted(const std::string& version) {
    latestTyCVersionAccepted = version;
    AddOnce(acceptedTyCPolicies, version);
}

void PlayerPolicyDetails::CarryOverHistory(const PlayerPolicyDetails& earlier) {
    acceptedPolicies = Merged(earlier.acceptedPolicies, acceptedPolicies);
    acceptedTyCPolicies = Merged(earlier.acceptedTyCPolicies, acceptedTyCPolicies);
}

void PlayerPolicyDetails::InitializeSeparationOfPrivaceAndTyCVersions() {
    // A TyC version that is already set must not be overwritten, so a second call changes nothing.
    if (latestPolicyVersionAccepted.empty() || !latestTyCVersionAccepted.empty()) return;
    latestTyCVersionAccepted = latestPolicyVersionAccepted;
    acceptedTyCPolicies = acceptedPolicies;
}

}  // namespace strivix
