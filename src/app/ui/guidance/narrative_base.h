#pragma once

#include "app/common.h"
#include "app/ui/guidance/canvas_reorder.h"

namespace strivix {

/// The tag of a part of a screen that a coach's speech may lie over during any step, dimmed or not, such as a row of
/// tabs that nobody uses during the guidance: a step's backdrop takes every touch but those on what it lifts. What a
/// step is about, a face or an item is never so tagged.
inline constexpr std::string_view kCoverableTag = "Coverable";

/// The base of the first-time guidance of a screen (template "widgets/guidance"): a backdrop, the part being explained
/// lifted above it, and a speech box. The derived class decides which step comes when.
class NarrativeBase : public Component {
public:
    void Describe(Description& description) override;

protected:
    void OnCreate() override;

    /// The step with this number; empty if there is none.
    template <class Step>
    Ref<CanvasReorder> FindStep(Step step) const {
        return FindStepByCode(static_cast<int>(step));
    }
    /// The number that this guidance's own field gives a step.
    virtual int StepNumber(const CanvasReorder& step) const = 0;
    /// Drops the current step, blocks the screen, and shows this one. An empty one only does the first two. A step
    /// shown `again`, after it stood aside, is the same step still: it is not counted anew and keeps its start.
    void ShowStep(Ref<CanvasReorder> step, bool again = false);
    /// Lifts the current step and types its message.
    Routine DisplayMessage(bool again);
    /// Leaves the screen usable. An override reports the step first.
    virtual void StopCurrentFTUE();
    /// What becomes of a step that leaves no way on: one whose target has stayed out of reach for a moment, as a
    /// signing already made or a card already gone, or one that points at nothing and has waited long for a screen
    /// that offers nothing, as after a signing that ended before the step came in. It ends, and leaves the screen
    /// usable. A guidance that has a later step for the case moves on to it instead.
    virtual void StepOutOfReach() { StopCurrentFTUE(); }

    std::vector<Ref<CanvasReorder>> ftueSteps;  ///< Unless a file lists them, all those below its object.
    Ref<Object> leftTextBox;
    Ref<Object> rightTextBox;
    Ref<Label> leftdescriptionText;
    Ref<Label> rightdescriptionText;
    Color transparent = kClear;
    Color translucent = kClear;
    Ref<Image> bg;
    float delay = 0.01f;  ///< Seconds for each character.
    Ref<Button> skipButton;

    Ref<CanvasReorder> currentFtue;
    Routine co_message;
    int stepCounter = 0;      ///< Steps started so far.
    float stepStartTime = 0;  ///< Game time.
    float startTime = 0;      ///< Of the whole guidance; the derived class sets it.

private:
    Ref<CanvasReorder> FindStepByCode(int code) const;
    void DropStep();
    void ClearBackdrop();
    /// Makes the step's speech box no larger than its words need, within the size that it was made with.
    void FitSpeech(const CanvasReorder& step, const std::string& text);
    /// Shows the speech box where it hides least of what the step explains, and returns its text.
    Ref<Label> PlaceSpeech(const CanvasReorder& step);
    /// Places the speech again once what came with the step has settled.
    Routine KeepSpeechClear(Ref<CanvasReorder> step);
    /// Whether a touch can do what the step asks: a tap anywhere, a press on what it points at, or a press on what was
    /// opened in front of it, such as a question.
    bool LeavesAWayOn(const CanvasReorder& step) const;
    /// Hands the step to `StepOutOfReach` once it has left no way on for a moment, for as long as it is shown.
    Routine WatchReach(Ref<CanvasReorder> step);

    Routine co_placing;
    Routine co_reach;
    /// The sizes, in canvas units, that each speech box and the bubble of its words were made with.
    struct SpeechSizes {
        Vec2 box;
        Vec2 bubble;
    };
    SpeechSizes leftSizes;
    SpeechSizes rightSizes;
};

}  // namespace strivix
