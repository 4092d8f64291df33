#include "app/ui/guidance/narrative_base.h"

#include "app/ui/typewriter.h"
#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {

void NarrativeBase::Describe(Description& description) {
    ENGINE_FIELDS(description, ftueSteps, leftTextBox, rightTextBox, leftdescriptionText, rightdescriptionText,
                  transparent, translucent, bg, delay, skipButton);
}

void NarrativeBase::OnCreate() {
    if (ftueSteps.empty()) ftueSteps = Self()->GetAllInChildren<CanvasReorder>(Search::All);
    if (!currentFtue) ClearBackdrop();
}

Ref<CanvasReorder> NarrativeBase::FindStepByCode(int code) const {
    const auto found =
        std::ranges::find(ftueSteps, code, [this](const Ref<CanvasReorder>& each) { return StepNumber(*each); });
    return found == ftueSteps.end() ? nullptr : *found;
}

void NarrativeBase::ShowStep(Ref<CanvasReorder> step) {
    DropStep();
    bg->SetTakesTouches(true);
    currentFtue = step;
    if (!step) return;
    bg->SetColor(step->isTranslucent ? translucent : transparent);
    co_message = StartRoutine(DisplayMessage());
}

Routine NarrativeBase::DisplayMessage() {
    ++stepCounter;
    stepStartTime = Time::Now();
    UIHelper::PlaySound(AudioSoundKey::NE_Opening);

    const Ref<CanvasReorder> step = currentFtue;
    const Ref<Label> label = step->isLeftAnchored ? leftdescriptionText : rightdescriptionText;
    label->SetText({});
    leftTextBox->SetActive(step->message && step->isLeftAnchored);
    rightTextBox->SetActive(step->message && !step->isLeftAnchored);

    co_await EndOfFrame();  // By then the screen has built and laid out what the step lifts.
    step->Self()->SetActive(true);
    if (step->message) co_await TypeText(label, Translate(step->message.key), delay);
}

void NarrativeBase::StopCurrentFTUE() {
    DropStep();
    leftTextBox->SetActive(false);
    rightTextBox->SetActive(false);
    ClearBackdrop();
}

void NarrativeBase::DropStep() {
    if (currentFtue) currentFtue->Self()->SetActive(false);
    std::exchange(co_message, nullptr).Stop();
}

void NarrativeBase::ClearBackdrop() {
    bg->SetColor(transparent);
    bg->SetTakesTouches(false);
}

}  // namespace strivix
