#pragma once

#include "app/common.h"

namespace strivix {

/// What the player has accepted of the privacy policy and the terms and conditions ("TyC").
struct PlayerPolicyDetails {
    bool hasAcceptedAnyPolicy = false;  ///< Never set: the versions tell.
    std::string latestPolicyVersionAccepted;
    std::string latestTyCVersionAccepted;
    std::string acceptedOn;                     ///< "MM/dd/yyyy HH:mm:ss", UTC by the device's clock.
    std::vector<bool> acceptedConsents;         ///< In the order of the policy's consents.
    std::vector<std::string> acceptedPolicies;  ///< Every version ever accepted, oldest first.
    std::vector<std::string> acceptedTyCPolicies;
    ENGINE_RECORD(hasAcceptedAnyPolicy, latestPolicyVersionAccepted, latestTyCVersionAccepted, acceptedOn,
                  acceptedConsents, acceptedPolicies, acceptedTyCPolicies)

    PlayerPolicyDetails() = default;
    /// An acceptance given now.
    PlayerPolicyDetails(const std::string& versionPrivacy, const std::string& versionTyC, std::vector<bool> consents);

    void SetLatestPrivacyVersionAccepted(const std::string& version);
    void SetLatestTyCVersionAccepted(const std::string& version);
    /// Puts the versions that an earlier record lists ahead of this one's.
    void CarryOverHistory(const PlayerPolicyDetails& earlier);
    /// Saves from before the two documents had versions of their own accepted both under the privacy version.
    void InitializeSeparationOfPrivaceAndTyCVersions();

    const std::string& GetLatestPrivacyVersionAccepted() const { return latestPolicyVersionAccepted; }
    const std::string& GetLatestTyCVersionAccepted() const { return latestTyCVersionAccepted; }
    bool HasAcceptedAnyPolicy() const { return hasAcceptedAnyPolicy; }
    void SetAcceptedAnyPolicy(bool accepted) { hasAcceptedAnyPolicy = accepted; }
    const std::string& GetAcceptedOn() const { return acceptedOn; }
    void SetAcceptedOn(std::string time) { acceptedOn = std::move(time); }
    const std::vector<bool>& GetAcceptedConsents() const { return acceptedConsents; }
    void SetAcceptedConsents(std::vector<bool> consents) { acceptedConsents = std::move(consents); }
};

}  // namespace strivix
