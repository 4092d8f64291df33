/*
 * Binds a screen to its panel, hub and transition settings, keeps labels translated, and reports
 * changes of screen to analytics. The labels of all screens share one map from instance id to key:
 * GetLocalizedText adds a screen's own, while a change of language goes through the whole map. The
 * name and start time of the last screen are shared as well, so a report covers the screen that
 * came before the new one.
 */
#include "app/ui/ui_base_panel.h"

#include <map>

#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/ui/alert_view.h"
#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

constexpr Vec2 kLanguageIndicatorPosition{0, -200};

struct KeyedLabel {
    Ref<Label> label;
    std::string key;
};

/// Every label that any screen has seen, by its instance id.
std::map<int, KeyedLabel> localizedTexts;

// For analytics: the screen shown last, and since what game time.
std::string lastScreen;
float time_log = 0;

// A Ref to a destroyed label tests false. This has to run before a loop over the map that uses its
// labels.
void ForgetDestroyedLabels() {
    std::erase_if(localizedTexts, [](const auto& entry) { return !entry.second.label; });
}

/// Returns false when the key has no text at all, so the label keeps what it shows.
bool Localise(const KeyedLabel& entry, const ILocalisationProvider& provider) {
    // Counts as success, so a label that was empty when first seen keeps what code has put in it
    // and causes no warning.
    if (entry.key.empty()) return true;
    std::string copy = provider.GetCopyForCurrentLanguage(entry.key);
    if (copy.empty()) return false;
    // A player's name that is left alone stays plain text.
    if (copy != entry.label->Text()) entry.label->SetText(std::move(copy));
    return true;
}

// A null hub gives a null provider, so callers need a single test for both.
Ref<ILocalisationProvider> ProviderOf(const IControllerManager* hub) {
    return hub ? hub->getLocalisationProvider() : nullptr;
}

}  // namespace

void UIBasePanel::Describe(Description& description) {
    ENGINE_FIELDS(description, narrativeIndex);
}

void UIBasePanel::initializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                                 AnimationType animationType, Ease preferredActivationEase,
                                 Ease preferredDeactivationEase, float transitionTime, Ref<Widget> childPanelToJumpBack,
                                 bool shouldIgnoreTimeScale) {
    this->parentPanel = parentPanel;
    this->controllerManager = controllerManager;
    this->animationType = animationType;
    this->preferredActivationEase = preferredActivationEase;
    this->preferredDeactivationEase = preferredDeactivationEase;
    this->transitionTime = transitionTime;
    this->shouldIgnoreTimeScale = shouldIgnoreTimeScale;
    // Goes through the setter because that also records the scale to which the child panel must
    // return after a transition.
    SetChildPanel(childPanelToJumpBack);

    FollowLanguage();
    if (const auto scenes = controllerManager ? controllerManager->getSceneController() : nullptr) {
        // Removing first leaves one subscription, however often the screen is initialised.
        scenes->OnSceneLoaded.Remove(this, &UIBasePanel::OnsceneChange);
        scenes->OnSceneLoaded.Add(this, &UIBasePanel::OnsceneChange);
    }
    // The group is used without a test here, so unlike the hub it must not be null.
    LogScreenChange(parentPanel->Self()->Name() + " ");
    _isInitialized = true;
}

void UIBasePanel::initializeJumpBackView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                                         Ref<Widget> box, bool shouldIgnoreTimeScale) {
    initializeView(parentPanel, controllerManager, Constants::ALERT_UI_ANIMATION_TYPE,
                   Constants::ALERT_UI_ACTIVATE_EASE, Constants::ALERT_UI_DEACTIVATE_EASE,
                   Constants::ALERT_UI_TRANSITION_TIME, box, shouldIgnoreTimeScale);
}

void UIBasePanel::OnActivated() {
    parentPanel->SetBlocksTouches(true);
}

void UIBasePanel::OnDeactivated() {
    // The screen's labels stay in the shared map, so another screen that still follows the
    // language goes on translating them. This screen subscribes again at its next initializeView.
    StopFollowingLanguage();
}

// ---- Texts

void UIBasePanel::FollowLanguage() {
    const Ref<ILocalisationProvider> provider = ProviderOf(controllerManager);
    if (!provider) return;
    // Without this, a second initialisation would make OnLanguageChanged run twice for each
    // change.
    StopFollowingLanguage();
    provider->OnSelectedLanguageChanged.Add(this, &UIBasePanel::OnLanguageChanged);
    GetLocalizedText();
}

void UIBasePanel::StopFollowingLanguage() {
    if (const Ref<ILocalisationProvider> provider = ProviderOf(controllerManager)) {
        provider->OnSelectedLanguageChanged.Remove(this, &UIBasePanel::OnLanguageChanged);
    }
}

void UIBasePanel::GetLocalizedText() {
    const Ref<ILocalisationProvider> provider = ProviderOf(controllerManager);
    if (!provider) return;
    ForgetDestroyedLabels();
    for (const Ref<Label>& label : Self()->GetAllInChildren<Label>(Search::All)) {
        // An entry that exists is left as it is, which protects the key. A label first seen with
        // the text "play_key" is stored under it and may then show "Play"; at the next call its
        // text is "Play", but the entry still holds "play_key".
        const auto entry = localizedTexts.try_emplace(label->InstanceId(), label, label->Text()).first;
        Localise(entry->second, *provider);
    }
}

void UIBasePanel::OnLanguageChanged(Action callback) {
    AlertView::ShowActivityIndicator(kLanguageIndicatorPosition);
    ForgetDestroyedLabels();
    for (const auto& [id, entry] : localizedTexts) {
        if (!Localise(entry, *ProviderOf(controllerManager))) {
            XDebug::LogWarning(fmt::format("Text not found for {}", entry.label->Self()->Path()), Mask::Localization);
        }
    }
    // Runs after the whole map has been handled, even if some texts were not found.
    callback();
}

void UIBasePanel::OnsceneChange(const std::string& /*sceneLoadArguments*/, const SceneObjects& /*args*/) {
    ForgetDestroyedLabels();
}

void UIBasePanel::PrintDic() {
    ForgetDestroyedLabels();
    for (const auto& [id, entry] : localizedTexts) {
        const Ref<Object> object = entry.label->Self();
        LogInfo("{}: {} = {}", object->SceneName(), object->Path(), entry.key);
    }
}

// ---- Analytics

void UIBasePanel::LogDashboard() {
    LogScreenChange("Dashboard _");
}

void UIBasePanel::LogScreenChange(std::string screenName) {
    const auto analytics = controllerManager ? controllerManager->getAnalyticsDataController() : nullptr;
    if (analytics && analytics->canLog) {
        // If one screen was logged at 10.0 and the next comes at 25.9, the report gives the first
        // one's name, the new name and 15, since the cast drops the fraction. The first report has
        // an empty previous name.
        analytics->LogScreenViewed(lastScreen, screenName, static_cast<int>(Time::Now() - time_log));
    }
    // Kept up to date even when nothing is logged, so that a later report still has the right
    // previous screen and duration.
    lastScreen = std::move(screenName);
    time_log = Time::Now();
}

}  // namespace strivix
