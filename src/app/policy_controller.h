#pragma once

#include "app/i_controller_base.h"
#include "app/i_policy_controller.h"
#include "app/records/policies.h"

namespace strivix {

class PolicyController final : public Tracked, public IPolicyController, public IControllerBase {
public:
    void Initialize(IControllerManager* controllerManager) override;
    void OnInitialized() override;

    void FetchPolicy() override;
    bool SetPolicyData(const std::string& policyText) override;
    Shared<PrivacyPolicyDetails> GetLatestPrivacyPolicy(std::string_view language = {}) override;
    Shared<PrivacyPolicyDetails> GetPolicy(std::string_view version, std::string_view language) override;

    void SetPolicyAccepted(const std::string& versionPrivacy, const std::string& versionTyC,
                           std::vector<bool> consents) override;
    void SetPolicyAccepted(Shared<PlayerPolicyDetails> policyDetails) override;
    std::vector<bool> GetLatestConsents() const override;
    std::string GetLatestPolicyVersionAccepted() const override;

    PolicyShowType MustShowPlayerRequiresConsent() const override;
    bool HasDataConsent() const override { return true; }

    /// The culture whose decimal separator a number uses: "pt-pt" for a comma, otherwise "en-US".
    static std::string_view getCultureInfo(std::string_view numberString);

private:
    void ReportMissingLanguage(const std::string& language) const;

    IControllerManager* controllerManager = nullptr;
    Shared<PlayerPolicyDetails> currentPlayerPolicyDetails;  ///< Empty until a player is set.
    Shared<Policies> currentPolicies;                        ///< Empty until fetched; then it has an English entry.
};

}  // namespace strivix
