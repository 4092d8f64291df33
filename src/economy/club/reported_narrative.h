#pragma once

#include "app/ui/guidance/narrative_base.h"

namespace strivix {

/// A guidance that fades in, and tells analytics of its start, each of its steps and its end.
class ReportedNarrative : public NarrativeBase {
protected:
    explicit ReportedNarrative(std::string tutorialId) : tutorialId(std::move(tutorialId)) {}

    void OnDisable() override { fade.Kill(); }

    /// Blocks the screen at once, and runs `showFirstStep` when it has faded in.
    void Begin(Action showFirstStep);
    void Advance(Ref<CanvasReorder> step);
    void StopCurrentFTUE() override;
    /// Hides the current step while something that the player opened from it is up. The step is not done, so it is
    /// not reported; `Resume` shows it again.
    void StepAside() { NarrativeBase::StopCurrentFTUE(); }
    void Resume() { ShowStep(currentFtue, /*again=*/true); }
    /// Destroys the guidance.
    void Complete();
    /// The code of the current step, if the player has just tapped and that step waits for a tap; otherwise 0.
    int TappedStep() const;

private:
    void ReportStep() const;

    std::string tutorialId;
    Tween fade;
};

}  // namespace strivix
