#pragma once

#include "app/common.h"

namespace strivix {

struct PlayerPolicyDetails;
struct PrivacyPolicyDetails;

/// Why the consent screen opens. CHECK_POLICY is the player's own wish to look again.
ENGINE_ENUM(PolicyShowType, NO_SHOW, FIRST_TIME, TYC_UPDATED, PRIVACY_UPDATED, TYC_AND_PRIVACY_UPDATED, CHECK_POLICY)

/// The current privacy policy and terms, and what the player has accepted of them.
using PolicyFetchEvent = Event<>;

class IPolicyController {
public:
    virtual ~IPolicyController() = default;

    /// Reads the policy from title data, then raises one of the two events.
    virtual void FetchPolicy() = 0;
    /// False, keeping the old policy, for a text that is malformed or has no English entry.
    virtual bool SetPolicyData(const std::string& policyText) = 0;

    /// In the game's language, whatever `language` says, or else in English. Empty before the policy is fetched.
    virtual Shared<PrivacyPolicyDetails> GetLatestPrivacyPolicy(std::string_view language = {}) = 0;
    /// The same in `language`, a code such as "es-es". There is only ever one version.
    virtual Shared<PrivacyPolicyDetails> GetPolicy(std::string_view version, std::string_view language) = 0;

    /// Records a new acceptance and uploads it.
    virtual void SetPolicyAccepted(const std::string& versionPrivacy, const std::string& versionTyC,
                                   std::vector<bool> consents) = 0;
    /// Adopts the acceptance in a player's save.
    virtual void SetPolicyAccepted(Shared<PlayerPolicyDetails> policyDetails) = 0;
    virtual std::vector<bool> GetLatestConsents() const = 0;
    /// Of the terms.
    virtual std::string GetLatestPolicyVersionAccepted() const = 0;

    virtual PolicyShowType MustShowPlayerRequiresConsent() const = 0;
    virtual bool HasDataConsent() const = 0;

    PolicyFetchEvent onPolicyFetchedSuccessfully;
    PolicyFetchEvent onPolicyFetchFailed;
};

}  // namespace strivix
