/*
 * Shows the help slides one at a time and leads out of them. Display loads the slides, fades the
 * panel in, wires the buttons and shows the first slide; ShowSlide then sets text, picture and
 * buttons for each index. The ways out meet in Close, which acts once per opening.
 */
#include "menus/help/tutorial.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "menus/help/tutorial_data.h"
#include "menus/i_dashboard_controller.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(Tutorial);

void Tutorial::Describe(Description& description) {
    ENGINE_FIELDS(description, canvasGroup, tutorialText, pageText, gameplayImage, backButton, nextButton, prevButton);
    ENGINE_FIELDS(description, leftTextBox, leftHeading, leftDescription, rightTextBox, rightHeading, rightDescription);
}

void Tutorial::Display(IControllerManager* controllerManager, Action aCallBack, bool mandatory) {
    tutorialDataSO = controllerManager->getAddressableController()->getTutorialData();
    // With no slides the caller's callback runs at once and the panel stays as it is. Going on
    // would make ShowSlide(0) throw on the empty list.
    if (!tutorialDataSO || tutorialDataSO->Elements.empty()) return aCallBack();
    this->controllerManager = controllerManager;
    this->aCallBack = std::move(aCallBack);
    ismandatory = mandatory;
    isOpen = true;

    Self()->SetActive(true);
    // A fade-out from an earlier Close may still be running and would work against the new fade.
    Tweens::KillOn(canvasGroup);
    // Unscaled time lets the fade advance while the game's time stands still.
    Tweens::Fade(canvasGroup, 1, kFadeSeconds).SetEase(Ease::OutQuad).SetUnscaled();
    AssginValuesToButton();
    ShowSlide(0);
}

void Tutorial::AssginValuesToButton() {
    tutorialText->SetText(Translate("tutorial"));
    backButton->Self()->GetInChildren<Label>()->SetText(Translate("back"));
    backButton->Self()->SetActive(!ismandatory);
    backButton->SetOnClick({this, &Tutorial::OnClickBack});
    nextButton->SetOnClick({this, &Tutorial::OnNextPressed});
    prevButton->SetOnClick({this, &Tutorial::OnPrevPressed});
}

void Tutorial::ShowSlide(int index) {
    _tutorialIndex = index;
    const Data& slide = tutorialDataSO->Elements.at(index);
    const bool isRight = slide.TextSide == Data::side::Right;
    leftTextBox->SetActive(!isRight);
    rightTextBox->SetActive(isRight);
    (isRight ? rightHeading : leftHeading)->SetText(Translate(slide.heading));
    (isRight ? rightDescription : leftDescription)->SetText(Translate(slide.desciption));
    gameplayImage->SetPicture(slide.tutorialImage);
    // Indexes start at 0 and pages at 1: index 0 of five slides reads "1 / 5".
    pageText->SetPlainText(fmt::format("{} / {}", index + 1, tutorialDataSO->Elements.size()));
    prevButton->SetInteractable(index > 0);
    // On the last slide Next stays usable only in mandatory mode, where it starts the first match.
    nextButton->SetInteractable(ismandatory || !IsOnLastSlide());
}

bool Tutorial::IsOnLastSlide() const {
    return _tutorialIndex + 1 == std::ssize(tutorialDataSO->Elements);
}

void Tutorial::OnNextPressed() {
    // With five slides, index 4 is the last and starts the match; lower ones move on by one.
    IsOnLastSlide() ? StartFirstLevel() : ShowSlide(_tutorialIndex + 1);
}

void Tutorial::OnPrevPressed() {
    // There is no lower check here: ShowSlide disables this button at index 0, and an index of -1
    // would make at() throw.
    ShowSlide(_tutorialIndex - 1);
}

void Tutorial::OnClickBack() {
    Close({});
}

void Tutorial::Dismiss() {
    Close({});
}

void Tutorial::StartFirstLevel() {
    Close({this,
           [this] { controllerManager->getDashboardController()->LoadSceneFromDashboard(Constants::SCENE_GAME, 0); }});
}

void Tutorial::Close(Action then) {
    // A second press during the fade, or a Dismiss while nothing is open, ends here, so aCallBack
    // runs once per opening.
    if (!std::exchange(isOpen, false)) return;
    // The step to follow is copied into the lambda, as the fade ends after Close has returned.
    const auto hide = [this, then] {
        Self()->SetActive(false);
        then();
    };
    // The caller hears of the closing as the fade starts; the step in then waits until the panel
    // is hidden.
    aCallBack();
    Tweens::Fade(canvasGroup, 0, kFadeSeconds).SetUnscaled().OnComplete({this, hide});
}

}  // namespace strivix
