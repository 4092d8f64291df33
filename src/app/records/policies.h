#pragma once

#include "app/common.h"

namespace strivix {

struct Consent {
    bool isMandatory = false;
    bool isAdsConsent = false;  ///< Its answer also governs advertising and analytics.
    bool userTracking = false;
    std::string text;  ///< The wording itself, not a key.
    ENGINE_RECORD(isMandatory, isAdsConsent, userTracking, text)

    bool IsMandatory() const { return isMandatory; }
    void IsMandatory(bool mandatory) { isMandatory = mandatory; }
    bool IsAdsConsent() const { return isAdsConsent; }
    void IsAdsConsent(bool ads) { isAdsConsent = ads; }
    bool UserTracking() const { return userTracking; }
    void UserTracking(bool tracking) { userTracking = tracking; }
    const std::string& Text() const { return text; }
    void Text(std::string wording) { text = std::move(wording); }
};

/// The policy in one language.
struct PrivacyPolicyDetails {
    std::string policyVersion;
    std::string policyTycVersion;
    std::string policyText;
    std::vector<Consent> consents;
    ENGINE_RECORD(policyVersion, policyTycVersion, policyText, consents)

    const std::string& GetPolicyVersion() const { return policyVersion; }
    const std::string& GetPolicyTyCVersion() const { return policyTycVersion; }
    const std::string& GetPolicyText() const { return policyText; }
    const std::vector<Consent>& GetPolicyConsents() const { return consents; }
    void SetPolicyVersion(std::string version) { policyVersion = std::move(version); }
    void SetPolicyTyCVersion(std::string version) { policyTycVersion = std::move(version); }
    void SetPolicyText(std::string wording) { policyText = std::move(wording); }
    void SetPolicyConsents(std::vector<Consent> list) { consents = std::move(list); }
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
