#include "menus/first_run/username.h"

#include "app/i_controller_manager.h"
#include "app/localisation/profanity_controller.h"
#include "app/localisation/translate.h"
#include "app/localisation_keys.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "menus/common/navigation.h"
#include "menus/i_dashboard_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

// In UTF-16 units.
constexpr int kMinLength = 3;
constexpr int kMaxLength = 9;
constexpr float kRefusedCaptionAlpha = 0.5f;
/// Parts the name from the club in the display name of online play.
constexpr char kFieldSeparator = '&';

StrivixPlayer& Player(const IControllerManager* hub) {
    return *hub->getPlayfabDataProvider()->GetPlayerDataFromCache();
}

bool HasAllowedLength(const std::string& name) {
    const int length = Utf16Length(name);
    return length >= kMinLength && length <= kMaxLength;
}

/// The key of the reason why a name is refused; nothing for a good one.
std::optional<std::string_view> ObjectionTo(const std::string& name) {
    if (name.empty()) return LocalisationKeys::USERNAME_CANNOT_BE_EMPTY;
    if (Utf16Length(name) < kMinLength) return LocalisationKeys::USERNAME_CANNOT_HAVE_LESS_CHARACTERS;
    if (Utf16Length(name) > kMaxLength) return LocalisationKeys::USERNAME_CANNOT_HAVE_MORE_CHARACTERS;
    if (IsBlank(name) || std::ranges::all_of(name, IsDigit)) return "atleast.one.alphabet";
    if (Contains(name, kFieldSeparator) || !ProfanityController::Instance()->ValidateComplex(name)) {
        return "username.not.allowed";
    }
    return std::nullopt;
}

}  // namespace

ENGINE_COMPONENT(Username);

void Username::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, username, cancelButton, confirmButton, enabledSprite, disabledSprite);
}

void Username::InitializeView(Ref<CanvasGroup> canvasGroup, IControllerManager* controllerManager,
                              bool shouldShowCancel) {
    this->shouldShowCancel = shouldShowCancel;
    initializeView(canvasGroup, controllerManager, AnimationType::FADE, Ease::OutQuad, Ease::InQuad);

    cancelButton->SetOnClick({this, &Username::OnclickCancel});
    cancelButton->Self()->SetActive(shouldShowCancel);
    confirmButton->SetOnClick({this, &Username::OnclickConfirm});
    confirmButton->SetInteractable(false);
    username->onValueChanged.Clear();
    username->onValueChanged.Add(this, &Username::OnValueChanged);
    username->SetText({});
    if (!hasTakenColors) {  // As the scene has them, before a refused name changes them.
        textColor = Caption()->GetColor();
        faceColor = confirmButton->Self()->Get<Image>()->GetColor();
        hasTakenColors = true;
    }
    ActivateView();
}

void Username::OnActivated() {
    UIBasePanel::OnActivated();
    username->SetText(shouldShowCancel ? Player(controllerManager).username
                                       : controllerManager->getPlayfabDataProvider()->GetRandomNameFromNameData());
    // Typing is what the screen is for: the field takes the keys at once, and its caret shows where they go.
    username->BeginEditing();
}

/// A name of the wrong length leaves Confirm looking disabled but in reach, and a tap on it says what is wrong,
/// beside the rule that the hint shows. A button that took no touch would leave a player who typed too much with
/// nothing to try but the field, and nothing to say why. An unchanged name has nothing to confirm.
void Username::OnValueChanged() {
    const bool isUnchanged = shouldShowCancel && username->Text() == Player(controllerManager).username;
    SetConfirmLook(!isUnchanged && HasAllowedLength(username->Text()));
    confirmButton->SetInteractable(!isUnchanged);
}

Ref<Label> Username::Caption() const {
    return confirmButton->Self()->GetInChildren<Label>();
}

/// A refused name gives Confirm the colours of a locked control, though it still takes a touch.
void Username::SetConfirmLook(bool usable) {
    const ControlLook& look = confirmButton->Look();
    const Ref<Image> face = confirmButton->Self()->Get<Image>();
    face->SetPicture(usable ? enabledSprite : disabledSprite);
    face->SetColor(usable ? faceColor : look.lockedColor.value_or(faceColor * look.lockedTint));
    const Color caption = usable ? textColor : look.lockedTextColor.value_or(textColor * look.lockedTint);
    Caption()->SetColor(caption.WithAlpha(usable ? 1 : kRefusedCaptionAlpha));
}

void Username::OnclickConfirm() {
    if (IsClosing()) return;
    const std::string name = username->Text();
    if (const auto objection = ObjectionTo(name)) {
        return AlertView::ShowPopupWithOneOption(Translate("error"), Translate(*objection));
    }
    const std::string previousName = std::exchange(Player(controllerManager).username, name);
    controllerManager->getCurrentPlayer()->username = name;  // The hub has a copy of its own.
    controllerManager->getPlayfabDataProvider()->SetPlayerData();
    DeactivateView();
    controllerManager->getAnalyticsDataController()->LogUserNameEdited(previousName, name);
}

void Username::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    if (shouldShowCancel) return ReturnToProfile(controllerManager);
    if (shouldDisplayNarrative(controllerManager)) {
        return ShowNarrative(controllerManager, Shared<GamePlayNarative>(), {this, &Username::OpenTeams});
    }
    if (Player(controllerManager).gameData->favoriteTeam.empty()) {
        XDebug::Log("Favorite team not selected, activating teams view", Mask::Game);
        return OpenTeams();
    }
    XDebug::Log("Favorite team already there, activating dashboard..", Mask::Game);
    ReturnToDashboard(controllerManager);
}

void Username::OpenTeams() {
    controllerManager->getDashboardController()->ActivateTeamsView();
}

}  // namespace strivix
