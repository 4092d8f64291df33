/*
 * Types narrative texts out letter by letter beside a picture and a name, in one of two ways.
 * DisplayNarrative steps through narrations as the user presses, logs each step through the hub,
 * and finishes in End, which hides the view and runs the callback. Display plays a plain list of
 * texts by itself, switching panels along with them, and finishes in Skip, which runs the callback
 * and destroys the view. Both share messageStored, counter, currentReader and callbackStored, so
 * only one can run at a time.
 */
#include "match_ui/narrative/ui_narative_view.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/records/strivix_player.h"
#include "app/ui/typewriter.h"
#include "app/ui/ui_helper.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kListPauseSeconds = 1;
constexpr char kAnalyticsVersion[] = "1.0.0";

int WholeSecondsSince(float time) {
    // The fraction is dropped: 7.9 seconds are logged as 7.
    return static_cast<int>(Time::Now() - time);
}

}  // namespace

ENGINE_COMPONENT(UiNarativeView);

void UiNarativeView::Describe(Description& description) {
    ENGINE_FIELDS(description, text, nameText, icon, skipButton, nextButton, delay);
}

void UiNarativeView::OnCreate() {
    nextButton->SetOnClick({this, &UiNarativeView::OnNextPressed});
    skipButton->SetOnClick({this, &UiNarativeView::OnSkipPressed});
}

// A press anywhere counts as Next, except on a live skip button, which has its own click handler.
void UiNarativeView::OnUpdate() {
    const Input& input = Input::Get();
    if (!input.PointerWentDown()) return;
    const bool onSkip =
        skipButton->IsLive() && skipButton->Self()->Get<Widget>()->ScreenRect().Contains(input.PointerPosition());
    if (!onSkip) OnNextPressed();
}

void UiNarativeView::DisplayNarrative(IControllerManager* hub, const GamePlayNarative& gamePlayNarative,
                                      Action onCompleteCallback) {
    // With nothing to show, the callback still runs so that the caller can go on, and no tutorial
    // is logged.
    if (gamePlayNarative.narrations.empty()) return onCompleteCallback();
    controllerManager = hub;
    callbackStored = std::move(onCompleteCallback);
    narrativeID = ToText(gamePlayNarative.narrativeId);
    storedNarration = gamePlayNarative.narrations;
    narrationCounter = stepCounter = 0;
    isEnding = false;
    startTime = Time::Now();
    hub->getAnalyticsDataController()->LogTutorial("TutorialStarted", narrativeID, kAnalyticsVersion);
    ShowNarration();

    // Has to come after ShowNarration, which loads the first narration's texts into messageStored.
    const bool isOneLine = storedNarration.size() == 1 && messageStored.size() == 1;
    const bool isDrill = hub->getSceneController()->GetCurrentSceneName() == Constants::SCENE_INTERACTIVE_TUTORIAL;
    skipButton->Self()->GetInChildren<Label>()->SetText(Translate("SKIP"));
    skipButton->Self()->SetActive(!isOneLine && !isDrill);
}

void UiNarativeView::ShowNarration() {
    const Narration& narration = storedNarration[narrationCounter];
    UIHelper::ShowOrHide(icon, narration.CharacterImage);
    nameText->SetText(narration.legendName.empty() ? "" : Translate(narration.legendName));
    nameText->Self()->Parent()->SetActive(!narration.legendName.empty());
    // Type starts by reading the text at index 0, so a narration must hold at least one.
    messageStored = narration.narativeText;
    counter = 0;
    stepStartTime = Time::Now();
    Self()->SetActive(true);
    text->SetText("");
    // Typing waits until the view has faded in.
    FadeTo(1, {this, [this] { currentReader = StartRoutine(Type()); }});
}

Routine UiNarativeView::Type() {
    std::string line = Translate(messageStored[counter]);
    if (const std::string name = PlayerName(); !name.empty()) line = Replace(line, "{PLAYER_NAME}", name);
    UIHelper::PlaySound(AudioSoundKey::NE_Opening);
    // Off until the whole line is out, so that a press meanwhile neither moves on nor logs a step.
    nextButton->SetInteractable(false);
    co_await TypeText(text, line, delay);
    nextButton->SetInteractable(true);
}

// The cached player is asked first, then the hub's current one; a blank username counts as none.
// When neither has a name the result is empty, and Type leaves the line as translated.
std::string UiNarativeView::PlayerName() const {
    for (const Shared<StrivixPlayer>& player : {controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache(),
                                                controllerManager->getCurrentPlayer()}) {
        if (player && !player->username.empty()) return player->username;
    }
    return {};
}

// Goes to the next text, else to the next narration, else to the end. With two narrations of two
// texts and one, the first press types the second text, the second fades over to the other
// narration and the third ends it; they are logged as steps 1, 2 and 3.
void UiNarativeView::OnNextPressed() {
    if (!nextButton->IsInteractable()) return;
    controllerManager->getAnalyticsDataController()->LogTutorialStepCompleted(
        narrativeID, kAnalyticsVersion, WholeSecondsSince(stepStartTime), ++stepCounter, messageStored[counter]);
    if (counter + 1 < messageStored.size()) {
        ++counter;
        currentReader = StartRoutine(Type());
    } else if (++narrationCounter < storedNarration.size()) {
        FadeTo(0, {this, &UiNarativeView::ShowNarration});
    } else {
        isEnding = true;
        FadeTo(0, {this, &UiNarativeView::End});
    }
}

void UiNarativeView::OnSkipPressed() {
    if (!controllerManager) return Skip();
    // Set by the last Next as well, so a skip during the closing fade is ignored and the ending is
    // neither logged nor started twice.
    if (std::exchange(isEnding, true)) return;
    controllerManager->getAnalyticsDataController()->LogSkipButton(narrativeID, kAnalyticsVersion, stepCounter,
                                                                   messageStored[counter]);
    FadeTo(0, {this, &UiNarativeView::End});
}

// Stops the typing and any fade under way, so that nothing else drives the text or the alpha. Next
// stays off until Type has finished a line.
void UiNarativeView::FadeTo(float alpha, Action then) {
    currentReader.Stop();
    nextButton->SetInteractable(false);
    fade.Kill();
    fade = Tweens::Fade(Self()->Get<CanvasGroup>(), alpha, kFadeSeconds).OnComplete(std::move(then));
}

void UiNarativeView::End() {
    controllerManager->getAnalyticsDataController()->LogTutorial("TutorialCompleted", narrativeID, kAnalyticsVersion,
                                                                 WholeSecondsSince(startTime));
    Self()->SetActive(false);
    // Emptied before it is called, with the view already hidden, so that the callback can start
    // another narrative here without its new state being overwritten.
    std::exchange(callbackStored, {})();
}

void UiNarativeView::Display(const Picture& sprite, const std::string& name, std::vector<std::string> texts,
                             std::vector<Ref<Object>> panels, Action callback) {
    UIHelper::ShowOrHide(icon, sprite);
    nameText->SetText(name);
    messageStored = std::move(texts);
    panelsStored = std::move(panels);
    callbackStored = std::move(callback);
    // Marks this mode: OnSkipPressed then goes straight to Skip, without logging or fading.
    controllerManager = nullptr;
    counter = 0;
    UpdatePanel(Self(), 1, true);
    currentReader = StartRoutine(ReadWithPanels());
}

// There may be fewer panels than texts, and the last panel then stays. With three texts and two
// panels, the second panel is up for the second and third texts.
Routine UiNarativeView::ReadWithPanels() {
    for (; counter < messageStored.size(); ++counter) {
        if (counter < panelsStored.size()) {
            // The old panel goes before the new one comes, because UpdatePanel remembers the last
            // panel it was given and Stoppping hides that one.
            if (counter > 0) UpdatePanel(panelsStored[counter - 1], 0, false);
            UpdatePanel(panelsStored[counter], 1, true);
        }
        co_await TypeText(text, messageStored[counter], delay);
        co_await Seconds(kListPauseSeconds);
    }
    Skip();
}

// Here `counter` is the text to read next, not the one on show. It reaches the list's size as the
// last text starts, which is when the skip button goes.
void UiNarativeView::ReadNext() {
    if (counter >= messageStored.size()) return Skip();
    currentReader.Stop();
    currentReader = StartRoutine(ReadOne(messageStored[counter++]));
    if (counter == messageStored.size()) skipButton->Self()->SetActive(false);
}

Routine UiNarativeView::ReadOne(std::string message) {
    co_await TypeText(text, message, delay);
    ReadNext();
}

void UiNarativeView::Skip() {
    std::exchange(callbackStored, {})();
    Self()->Destroy();
}

// Unlike Skip, ends the view without running the callback.
void UiNarativeView::Stoppping() {
    if (currentPanel) UpdatePanel(currentPanel, 0, false);
    Self()->Destroy();
}

void UiNarativeView::UpdatePanel(Ref<Object> panel, int alpha, bool active) {
    panel->SetActive(active);
    panel->GetOrAdd<CanvasGroup>()->SetAlpha(static_cast<float>(alpha));
    currentPanel = panel;
}

}  // namespace strivix
