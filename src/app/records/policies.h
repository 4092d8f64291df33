#pragma once

#include "app/common.h"

namespace strivix {

struct Consent {
    bool isMandatory = false;
    bool isAdsConsent = false;  ///< Its answer also governs advertising and analytics.
    bool userTracking = false;
    std::string text;  ///< The wording itself, not a key.
    ENGINE_RECORD(isMandatory, isAdsConsent, userTracking, text)
};

/// The policy in one language.
struct PrivacyPolicyDetails {
    std::string policyVersion;
    std::string policyTycVersion;
    std::string policyText;
    std::vector<Consent> consents;
    ENGINE_RECORD(policyVersion, policyTycVersion, policyText, consents)
};

/// Title data "policy_v2". The first entry of each language is the one shown.
struct Policies {
    using Entries = std::vector<Shared<PrivacyPolicyDetails>>;

    std::string privacyVersion;  ///< Dotted, though a comma may stand for the dot.
    std::string tycVersion;
    Entries policies_en;
    Entries policies_es;
    Entries policies_ca;
    Entries policies_fr;
    ENGINE_RECORD(privacyVersion, tycVersion, policies_en, policies_es, policies_ca, policies_fr)
};

}  // namespace strivix
