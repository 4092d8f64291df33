/*
 * Shows the policy with one toggle per consent, or a short notice when a newer version is out, and
 * records what the player accepts. InitializeView notes where the player came from, then
 * UpdateView picks one of the two layouts and wires its buttons. An accept handler gathers the
 * answers, Accept stores them under the policy's versions, and Close deactivates the panel;
 * OnDeactivated then leads on to the game or back to the settings. Toggles and answers are matched
 * with the policy's consents by index, so all three must keep the same order.
 */
#include "services/screens/policy_view.h"

#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/localisation/translate.h"
#include "app/records/application_details.h"
#include "app/records/policies.h"
#include "app/records/strivix_player.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "avatar/i_avatar_customization_controller.h"
#include "engine/core/preferences.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "liveops/ads/ads.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/i_dashboard_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/screens/web_pages.h"

namespace strivix {
namespace {

/// The parameters that stand for the first four consents.
constexpr std::array kReportedConsents{"P1", "P2", "P3", "TyP"};

/// The box and the tick of a consent that cannot be refused.
constexpr Color kFixedGrey{0.5f, 0.5f, 0.5f, 1};

// A type other than the two single updates gets the text about both documents, so a new
// PolicyShowType lands there unless it is given a line here.
std::string_view NoticeKey(PolicyShowType showType) {
    if (showType == PolicyShowType::TYC_UPDATED) return "policy.recurrentBodyText.tyc";
    return showType == PolicyShowType::PRIVACY_UPDATED ? "policy.recurrentBodyText.privacy"
                                                       : "policy.recurrentBodyText.both";
}

}  // namespace

ENGINE_COMPONENT(PolicyView);

void PolicyView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, _firstContainer, policyText, consentHolder, consentPrefab, acceptButton, acceptallButton,
                  acceptNecesaryButton, cancelButton, disabledSprite, enabledSprite, scrollRectTransform,
                  ConsentCenterHeader, PrivacyPolicyHeaders, _recurrentContainer, _updatedText, _termsLink,
                  _privacyLink, _recurrentAcceptButton);
}

void PolicyView::InitializeView(Ref<CanvasGroup> panel, IControllerManager* controllerManager,
                                Ref<CanvasGroup> assignPanel, PolicyShowType showType) {
    // Settled before UpdateView, which relies on it to choose the headers, the cancel button and
    // the state of the toggles.
    isFromLoading = assignPanel == controllerManager->getViewResource()->LOADING_UI_PANEL;
    initializeView(panel, controllerManager);
    controllerManager->getAnalyticsDataController()->LogPolicyPopupOpened();
    scrollRectTransform->SetVerticalPosition(1);
    UpdateView(showType);
    ActivateView();
}

Shared<PrivacyPolicyDetails> PolicyView::Policy() const {
    return controllerManager->getPolicyController()->GetLatestPrivacyPolicy();
}

void PolicyView::UpdateView(PolicyShowType showType) {
    const bool isReview = showType == PolicyShowType::CHECK_POLICY;
    // The first opening and the review from the settings share the full layout; other types show
    // only the notice.
    if (!isReview && showType != PolicyShowType::FIRST_TIME) return UpdateRecurrentView(showType);
    UpdateFirstTimeView();
    acceptNecesaryButton->Self()->SetActive(!isReview);
    // On the first opening the button starts off and waits for onValueChanged to enable it; in a
    // review it is usable at once.
    SetAcceptUsable(isReview);
}

// ---- The whole policy

void PolicyView::UpdateFirstTimeView() {
    _firstContainer->SetActive(true);
    policyText->SetText(Policy()->policyText);
    for (const Ref<Label>& header : PrivacyPolicyHeaders) header->Self()->SetActive(isFromLoading);
    ConsentCenterHeader->Self()->SetActive(!isFromLoading);
    cancelButton->Self()->SetActive(!isFromLoading);
    BuildToggles();

    acceptButton->SetOnClick({this, [this] { OnAcceptPressed(/*all=*/false); }});
    acceptallButton->SetOnClick({this, &PolicyView::OnAccetpAllPressed});
    acceptNecesaryButton->SetOnClick({this, &PolicyView::OnAcceptNecesaryPressed});
    cancelButton->SetOnClick({this, &PolicyView::OnCancelPressed});
}

void PolicyView::BuildToggles() {
    // The member is emptied before the old toggles are destroyed, so a second call starts from an
    // empty list and position i belongs to consent i again.
    for (const Ref<Toggle>& toggle : std::exchange(currentConsentsObjects, {})) toggle->Self()->Destroy();
    const std::vector<Consent>& consents = Policy()->consents;
    std::vector<bool> answers;
    if (!isFromLoading) answers = controllerManager->getPolicyController()->GetLatestConsents();
    // Pads with false, or cuts, to one answer per consent. Two stored answers and three consents
    // give a false third answer; from the loading screen nothing is read, so every answer is
    // false.
    answers.resize(consents.size());
    for (size_t i = 0; i < consents.size(); ++i) currentConsentsObjects.push_back(AddToggle(consents[i], answers[i]));
}

/// On the first opening a required consent starts unticked like the others, yet it cannot be refused: the accept
/// button stays off until every required one is ticked, and accepting the necessary ones ticks them. Only the consent
/// centre, where it was given already, shows it ticked, greyed and fixed.
Ref<Toggle> PolicyView::AddToggle(const Consent& consent, bool isOn) {
    const Ref<Toggle> toggle = Instantiate<Toggle>(consentPrefab, consentHolder);
    const bool isFixed = consent.isMandatory && !isFromLoading;
    toggle->Self()->GetInChildren<Label>()->SetText(consent.text);
    toggle->SetOnQuietly(isOn || isFixed);
    toggle->SetInteractable(!isFixed);
    if (isFixed) toggle->Paint(kFixedGrey);
    // Listening starts only after the first state is set. The new toggle is not in
    // currentConsentsObjects yet, so an onValueChanged during the build would make
    // MandatoryToggles ask for an index that the list lacks.
    toggle->onValueChanged.Add(this, &PolicyView::onValueChanged);
    return toggle;
}

std::vector<Ref<Toggle>> PolicyView::MandatoryToggles() const {
    const std::vector<Consent>& consents = Policy()->consents;
    std::vector<Ref<Toggle>> toggles;
    for (size_t i = 0; i < consents.size(); ++i) {
        // Throws if there are fewer toggles than consents, so this may run only once BuildToggles
        // has finished, and for the same policy.
        if (consents[i].isMandatory) toggles.push_back(currentConsentsObjects.at(i));
    }
    return toggles;
}

void PolicyView::SetAcceptUsable(bool usable) {
    acceptButton->SetInteractable(usable);
    acceptButton->Self()->Get<Image>()->SetPicture(usable ? enabledSprite : disabledSprite);
}

void PolicyView::onValueChanged() {
    const std::vector<Ref<Toggle>> mandatory = MandatoryToggles();
    // Outside the start-up the button stays usable whatever is ticked. During it, the check for an
    // empty list matters because all_of holds for no elements: without a required consent the
    // button stays off.
    SetAcceptUsable(!isFromLoading || (!mandatory.empty() && std::ranges::all_of(mandatory, &Toggle::IsOn)));
}

void PolicyView::OnAccetpAllPressed() {
    // OnAcceptPressed reads the answers from the toggles and not from its argument, so they have
    // to be ticked first.
    for (const Ref<Toggle>& toggle : currentConsentsObjects) toggle->SetOn(true);
    OnAcceptPressed(/*all=*/true);
}

void PolicyView::OnAcceptNecesaryPressed() {
    // Optional toggles are left as they are, so one that the player ticked beforehand is still
    // accepted.
    for (const Ref<Toggle>& toggle : MandatoryToggles()) toggle->SetOn(true);
    OnAcceptPressed(/*all=*/false);
}

void PolicyView::OnAcceptPressed(bool all) {
    std::vector<bool> answers;
    for (const Ref<Toggle>& toggle : currentConsentsObjects) answers.push_back(toggle->IsOn());
    Accept(answers);

    const std::vector<Consent>& consents = Policy()->consents;
    const auto adsConsent = std::ranges::find_if(consents, &Consent::isAdsConsent);
    // Accepting all grants the ads consent even if the policy has no such entry. Otherwise the
    // answer at the entry's own position counts, for example answers[2] for the third consent, and
    // without an entry the setting is left untouched. The outer condition keeps the end iterator
    // from being used as an index.
    if (all || adsConsent != consents.end()) Ads::SetAnalyticsConsent(all || answers.at(adsConsent - consents.begin()));

    ReportAnswers(answers);
    Close();
}

void PolicyView::ReportAnswers(const std::vector<bool>& answers) {
    AnalyticsParameters flags;
    for (size_t i = 0; i < kReportedConsents.size(); ++i) {
        // The four parameters are sent whatever the number of consents, and a position past the
        // last answer counts as "1". Answers of true and false give P1=1, P2=0, P3=1 and TyP=1.
        flags.push_back({kReportedConsents[i], i >= answers.size() || answers[i] ? "1" : "0"});
    }
    controllerManager->getAnalyticsDataController()->LogPolicyAcceptedEvent(std::move(flags));
}

void PolicyView::OnCancelPressed() {
    // A second press finds no handler while the panel closes; UpdateFirstTimeView sets it again at
    // the next opening. Accept is not called, so the answers stored earlier stand.
    cancelButton->onClick.Clear();
    DeactivateView(false);
}

// ---- The notice of an update

void PolicyView::UpdateRecurrentView(PolicyShowType showType) {
    _recurrentContainer->SetActive(true);
    acceptNecesaryButton->Self()->SetActive(false);
    acceptButton->Self()->SetActive(true);
    _updatedText->SetText(Translate(NoticeKey(showType)));
    // Each link is hidden only when the other document alone has changed, so an update of both
    // shows the two links.
    _termsLink->Self()->SetActive(showType != PolicyShowType::PRIVACY_UPDATED);
    _privacyLink->Self()->SetActive(showType != PolicyShowType::TYC_UPDATED);
    _termsLink->SetOnClick({this, &PolicyView::OnClickTerms});
    _privacyLink->SetOnClick({this, &PolicyView::OnClickPrivacy});
    _recurrentAcceptButton->SetOnClick({this, &PolicyView::OnAccetpRecurrent});
}

void PolicyView::OnClickTerms() {
    OpenPage(*controllerManager, &Links::about, &Links::about_es);
}

void PolicyView::OnClickPrivacy() {
    OpenPage(*controllerManager, &Links::privacyPolicy_EN, &Links::privacyPolicy_ES);
}

void PolicyView::OnAccetpRecurrent() {
    // The notice asks for no new answers: the latest ones are stored again, now under the newer
    // versions.
    Accept(controllerManager->getPolicyController()->GetLatestConsents());
    controllerManager->getAnalyticsDataController()->LogPolicyAcceptedEvent({{"PolicyUpdated", "1"}});
    Close();
}

// ---- Leaving

void PolicyView::Accept(std::vector<bool> answers) {
    _firstContainer->SetActive(false);
    _recurrentContainer->SetActive(false);
    // Held in one local so that both version numbers come from the same record.
    const Shared<PrivacyPolicyDetails> policy = Policy();
    controllerManager->getPolicyController()->SetPolicyAccepted(policy->policyVersion, policy->policyTycVersion,
                                                                std::move(answers));
}

void PolicyView::Close() {
    XDebug::Log("Deactivating policy view", Mask::Game);
    DeactivateView(false);
}

void PolicyView::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    // Cancelling and both ways of accepting end here, so the next screen is chosen in one place,
    // by where the player came from.
    isFromLoading ? ActivateNextView() : ActivateSettings();
}

void PolicyView::ActivateNextView() {
    // A player who has a name or a club has played the tutorial, if on another device.
    const Shared<StrivixPlayer> player = controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache();
    // Written before the tutorial manager is asked below, so that the flag is already in place by
    // then.
    if (!player->username.empty() || !player->gameData->favoriteTeam.empty())
        Preferences::SetInt(TutorialManager::TUTORIAL_COMPLETED_PP, 1);

    // Without a TutorialManager the dashboard opens, just as when no tutorial is pending.
    if (TutorialManager::instance && TutorialManager::instance->IsTutorialPending()) {
        controllerManager->getAvatarCustomizationController()->Initialize(controllerManager);
        return controllerManager->getSceneController()->LoadSceneDirect(Constants::SCENE_INTERACTIVE_TUTORIAL_LOADING);
    }
    controllerManager->getDashboardController()->Initialize(controllerManager, nullptr, /*newLevelUnlocked=*/false,
                                                            /*initView=*/true, /*showCustomizationTutorial=*/false,
                                                            /*showLevelDetail=*/false);
}

void PolicyView::ActivateSettings() {
    controllerManager->getDashboardController()->OpenSettings();
}

}  // namespace strivix
