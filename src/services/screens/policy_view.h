#pragma once

#include "app/i_policy_controller.h"
#include "app/ui/ui_base_panel.h"

namespace strivix {

struct Consent;

/// Asks for consent: to the whole policy, or to a newer version of it.
class PolicyView final : public UIBasePanel {
public:
    /// `assignPanel` is where the player comes from: from the loading screen the start-up goes on afterwards, and from
    /// anywhere else the settings open again.
    void InitializeView(Ref<CanvasGroup> panel, IControllerManager* controllerManager, Ref<CanvasGroup> assignPanel,
                        PolicyShowType showType);
    void UpdateView(PolicyShowType showType);
    void OnDeactivated() override;

    void Describe(Description& description) override;

private:
    Shared<PrivacyPolicyDetails> Policy() const;

    void UpdateFirstTimeView();
    void BuildToggles();
    Ref<Toggle> AddToggle(const Consent& consent, bool isOn);
    std::vector<Ref<Toggle>> MandatoryToggles() const;
    void SetAcceptUsable(bool usable);
    void onValueChanged();
    void OnAccetpAllPressed();
    void OnAcceptNecesaryPressed();
    void OnAcceptPressed(bool all);
    void OnCancelPressed();
    void ReportAnswers(const std::vector<bool>& answers);

    void UpdateRecurrentView(PolicyShowType showType);
    void OnClickTerms();
    void OnClickPrivacy();
    void OnAccetpRecurrent();

    void Accept(std::vector<bool> answers);
    void Close();
    void ActivateNextView();
    void ActivateSettings();

    Ref<Object> _firstContainer;  ///< The whole policy.
    Ref<Label> policyText;
    Ref<Object> consentHolder;  ///< Its first child stays; the toggles follow it.
    Template consentPrefab;
    Ref<Button> acceptButton;
    Ref<Button> acceptallButton;
    Ref<Button> acceptNecesaryButton;
    Ref<Button> cancelButton;
    Picture disabledSprite;
    Picture enabledSprite;
    Ref<ScrollView> scrollRectTransform;
    Ref<Label> ConsentCenterHeader;
    std::vector<Ref<Label>> PrivacyPolicyHeaders;

    Ref<Object> _recurrentContainer;  ///< The notice of an update.
    Ref<Label> _updatedText;
    Ref<Button> _termsLink;
    Ref<Button> _privacyLink;
    Ref<Button> _recurrentAcceptButton;

    bool isFromLoading = false;
    std::vector<Ref<Toggle>> currentConsentsObjects;  ///< In the order of the policy's consents.
};

}  // namespace strivix
