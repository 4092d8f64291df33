/*
 * Keeps the published terms and privacy texts and what the player has accepted, and decides from
 * the two which consent screen to show. Initialize comes first, since fetching, accepting and
 * reading a text go through the manager it stores. A fetch passes the title data to SetPolicyData
 * and raises one of two events. Both SetPolicyAccepted overloads replace the player's record and
 * hand it to the data provider. MustShowPlayerRequiresConsent compares the versions in the two
 * stored records and changes neither.
 */
#include "app/policy_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/records/player_policy_details.h"
#include "app/utilities/x_debug.h"
#include "engine/core/pattern.h"
#include "engine/core/text.h"
#include "engine/core/version.h"
#include "platform/device.h"
#include "platform/services.h"
#include "services/analytics/i_analytics_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// One version for each of the two documents; none where a text is not a version.
struct DocumentVersions {
    std::optional<Version> terms;
    std::optional<Version> privacy;
};

// "1,2" becomes "1.2", so that a version written with a decimal comma parses like one with a
// point.
std::string Dotted(std::string_view version) {
    return Replace(version, ",", ".");
}

std::string TextOf(const std::optional<Version>& version) {
    return version ? version->ToString() : "";
}

std::optional<Version> ParseAccepted(const std::string& version) {
    LogInfo("Current Policy Accepted..: {}", version);
    return Version::Parse(Dotted(version));
}

DocumentVersions AcceptedVersions(Shared<PlayerPolicyDetails> details) {
    if (!details) return {};
    XDebug::Log("Parsing policy version", Mask::Game);
    return {ParseAccepted(details->latestTyCVersionAccepted), ParseAccepted(details->latestPolicyVersionAccepted)};
}

DocumentVersions LatestVersions(Shared<Policies> policies) {
    if (!policies) return {};
    // One missing version sets the other aside: with terms "2.0" and no privacy version, both come
    // from the first English entry. That front() relies on SetPolicyData refusing data without
    // English entries.
    if (policies->tycVersion.empty() || policies->privacyVersion.empty()) {
        // Title data from before the two documents had versions of their own.
        const auto both = Version::Parse(Dotted(policies->policies_en.front()->policyVersion));
        return {both, both};
    }
    XDebug::LogError("TyC Version: " + Dotted(policies->tycVersion), Mask::Game);
    XDebug::LogError("Privacy Version: " + Dotted(policies->privacyVersion), Mask::Game);
    return {Version::Parse(Dotted(policies->tycVersion)), Version::Parse(Dotted(policies->privacyVersion))};
}

// Missing versions are not treated alike. Nothing accepted counts as outdated even when the latest
// is unknown, while an unknown latest never outdates an accepted one. Accepted 1.2 is current
// against latest 1.2 and outdated against 1.3.
bool IsOutdated(const std::optional<Version>& accepted, const std::optional<Version>& latest) {
    return !accepted || (latest && *accepted < *latest);
}

// Codes must match exactly, in lower case; anything else gets English. The result refers into
// `policies`, so it must not outlive them.
const Policies::Entries& EntriesIn(const Policies& policies, std::string_view language) {
    if (language == "es-es") return policies.policies_es;
    if (language == "fr-fr") return policies.policies_fr;
    if (language == "ca-ca") return policies.policies_ca;
    return policies.policies_en;
}

}  // namespace

void PolicyController::Initialize(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    OnInitialized();
}

void PolicyController::OnInitialized() {
    XDebug::Log("Policy Controller Initialized", Mask::Game);
}

void PolicyController::FetchPolicy() {
    // An empty answer fails without reaching SetPolicyData. Success is raised only after the new
    // policies are in place.
    const auto onAnswer = [this](const std::string& text) {
        (!text.empty() && SetPolicyData(text) ? onPolicyFetchedSuccessfully : onPolicyFetchFailed).Raise();
    };
    controllerManager->getPlayfabDataProvider()->GetTitleData(Constants::POLICY_TITLE_DATA_KEY, {this, onAnswer});
}

bool PolicyController::SetPolicyData(const std::string& policyText) {
    const std::optional<Policies> policies = FromJsonText<Policies>(policyText);
    // English is required because GetPolicy and LatestVersions take its first entry unchecked. A
    // refused text leaves the earlier policies in use.
    if (!policies || policies->policies_en.empty()) {
        XDebug::LogError("Error parsing policy text. Please check policy text recieved from playfab", Mask::Game);
        return false;
    }
    currentPolicies = New<Policies>(*policies);
    return true;
}

Shared<PrivacyPolicyDetails> PolicyController::GetLatestPrivacyPolicy(std::string_view /*language*/) {
    return GetPolicy({}, controllerManager->getLocalisationProvider()->GetCurrentLanguage());
}

Shared<PrivacyPolicyDetails> PolicyController::GetPolicy(std::string_view /*version*/, std::string_view language) {
    if (!currentPolicies) return nullptr;
    const Policies::Entries& translated = EntriesIn(*currentPolicies, language);
    // An unknown code has already been given English, so only a known translation with no entries
    // is reported.
    if (translated.empty()) ReportMissingLanguage(std::string(language));
    const Shared<PrivacyPolicyDetails> policy =
        (translated.empty() ? currentPolicies->policies_en : translated).front();
    // The entry is shared with currentPolicies, not a copy, so these versions stay written in it
    // after the call.
    policy->policyVersion = currentPolicies->privacyVersion;
    policy->policyTycVersion = currentPolicies->tycVersion;
    return policy;
}

void PolicyController::ReportMissingLanguage(const std::string& language) const {
    const platform::DeviceInfo& device = platform::Get().device.Info();
    controllerManager->getAnalyticsController()->LogCustomException({
        {"policy issue", language},
        {"current lang", language},
        {"Device name", device.name},
        {"Device lang", device.locale.languageName},
        {"platform", "Android "},
        {"build ver", device.appVersion},
        {"build no.", "NA"},
    });
    XDebug::LogError("Error fetching latest policy. Please check policy text recieved from playfab", Mask::Game);
}

void PolicyController::SetPolicyAccepted(const std::string& versionPrivacy, const std::string& versionTyC,
                                         std::vector<bool> consents) {
    const auto accepted = New<PlayerPolicyDetails>(versionPrivacy, versionTyC, std::move(consents));
    // The history has to be taken from the old record before the next line replaces it.
    if (currentPlayerPolicyDetails) accepted->CarryOverHistory(*currentPlayerPolicyDetails);
    currentPlayerPolicyDetails = accepted;
    controllerManager->getPlayfabDataProvider()->SetPolicyData(accepted, /*setRemote=*/true);
}

void PolicyController::SetPolicyAccepted(Shared<PlayerPolicyDetails> policyDetails) {
    // Takes the record as given, with no history carried over.
    currentPlayerPolicyDetails = policyDetails;
    controllerManager->getPlayfabDataProvider()->SetString(Constants::POLICY_ACCEPTED_VERSION_KEY,
                                                           ToJsonText(policyDetails));
}

std::vector<bool> PolicyController::GetLatestConsents() const {
    return currentPlayerPolicyDetails ? currentPlayerPolicyDetails->acceptedConsents : std::vector<bool>();
}

std::string PolicyController::GetLatestPolicyVersionAccepted() const {
    return currentPlayerPolicyDetails ? currentPlayerPolicyDetails->latestTyCVersionAccepted : "";
}

PolicyShowType PolicyController::MustShowPlayerRequiresConsent() const {
    XDebug::Log("Verifying current policy details", Mask::Game);
    const DocumentVersions accepted = AcceptedVersions(currentPlayerPolicyDetails);
    // FIRST_TIME needs both versions to be missing or unreadable. With only one missing,
    // IsOutdated reports that document as updated.
    if (!accepted.terms && !accepted.privacy) {
        XDebug::Log("Current policy is null, so returning true", Mask::Game);
        return PolicyShowType::FIRST_TIME;
    }
    const DocumentVersions latest = LatestVersions(currentPolicies);
    LogInfo(
        "Current version accepted:{}, Current version accepted:{}, Latest TyC version: {}, Latest Privacy version: {}",
        TextOf(accepted.terms), TextOf(accepted.privacy), TextOf(latest.terms), TextOf(latest.privacy));

    // Accepted terms 1.0 and privacy 1.2 against latest 1.1 and 1.2 give TYC_UPDATED. With no
    // policies fetched, two accepted versions give NO_SHOW.
    const bool termsOutdated = IsOutdated(accepted.terms, latest.terms);
    if (IsOutdated(accepted.privacy, latest.privacy)) {
        return termsOutdated ? PolicyShowType::TYC_AND_PRIVACY_UPDATED : PolicyShowType::PRIVACY_UPDATED;
    }
    return termsOutdated ? PolicyShowType::TYC_UPDATED : PolicyShowType::NO_SHOW;
}

std::string_view PolicyController::getCultureInfo(std::string_view numberString) {
    static const Pattern kWithPoint(R"(^(:?[\d,]+\.)*\d+$)");
    static const Pattern kWithComma(R"(^(:?[\d.]+,)*\d+$)");
    // The point pattern takes precedence, so "15", which fits both, gives "en-US". "1,5" and
    // "1.234,5" fit only the comma pattern and give "pt-pt". "1,234.5" gives "en-US", and so does
    // text that fits neither.
    return !kWithPoint.IsMatch(numberString) && kWithComma.IsMatch(numberString) ? "pt-pt" : "en-US";
}

}  // namespace strivix
