#include "app/ui/guidance/narrative_base.h"

#include "app/ui/typewriter.h"
#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_layers.h"
#include "engine/ui/widget.h"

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
    leftTextBox->SetActive(false);
    rightTextBox->SetActive(false);

    co_await EndOfFrame();  // By then the screen has built and laid out what the step lifts.
    step->Self()->SetActive(true);
    if (!step->message) co_return;
    const Ref<Label> label = PlaceSpeech(*step);
    label->SetText({});
    co_await TypeText(label, Translate(step->message.key), delay);
}

namespace {

constexpr float kFaintestVisible = 0.02f;
/// How much hiding a part of the screen costs, for each share of it that is hidden. Touching what the step is about
/// at all costs as much as hiding it whole.
constexpr float kLiftedCost = 100;
constexpr float kControlCost = 1;
constexpr float kPictureCost = 0.75f;  // A face, an item or an icon: what an image shows whole.
constexpr float kTextCost = 0.5f;

/// A corner or side of the screen where a speech box may stand, and its distance from the edges in canvas units.
struct Spot {
    Vec2 corner;
    Vec2 offset;
};

/// In order of preference: under the thumbs, then halfway up, then just below a title bar.
constexpr std::array kSpots{
    Spot{{0, 0}, {48, 24}},    Spot{{1, 0}, {-48, 24}},  Spot{{0, 0.5f}, {48, 0}},
    Spot{{1, 0.5f}, {-48, 0}}, Spot{{0, 1}, {48, -170}}, Spot{{1, 1}, {-48, -170}},
};

struct Part {
    Rect rect;
    float cost = 0;
    bool lifted = false;
};

float Area(const Rect& rect) {
    return rect.Empty() ? 0 : rect.Size().x * rect.Size().y;
}

bool IsWithinAny(const Object& object, const std::vector<Ref<Object>>& ancestors) {
    return std::ranges::any_of(ancestors, [&](const Ref<Object>& ancestor) { return object.IsWithin(ancestor); });
}

/// The controls and words on screen, and what the step lifts or brings along, but not the guidance's own speech.
std::vector<Part> PartsOnScreen(Ref<Object> guidance, const CanvasReorder& step) {
    std::vector<Ref<Object>> lifted = step.Lifted();
    lifted.push_back(step.Self());
    std::vector<Part> parts;
    for (const ScreenLayer& layer : CollectScreenLayers()) {
        const Object& object = *layer.node->object;
        const Rect rect = layer.VisibleRect();
        if (layer.alpha < kFaintestVisible || Area(rect) <= 0) continue;
        const bool isLifted = IsWithinAny(object, lifted);
        if (object.IsWithin(guidance) && !isLifted) continue;
        const bool isText = std::ranges::any_of(layer.node->graphics, [](const Graphic* graphic) {
            return dynamic_cast<const Label*>(graphic) != nullptr;
        });
        const bool isPicture = std::ranges::any_of(layer.node->graphics, [](const Graphic* graphic) {
            const auto* image = dynamic_cast<const Image*>(graphic);
            return image && (image->KeepsAspect() || image->GetCamera());
        });
        const float cost = isLifted              ? kLiftedCost
                           : layer.node->control ? kControlCost
                           : isPicture           ? kPictureCost
                           : isText              ? kTextCost
                                                 : 0;
        if (cost > 0) parts.push_back({rect, cost, isLifted});
    }
    return parts;
}

}  // namespace

Ref<Label> NarrativeBase::PlaceSpeech(const CanvasReorder& step) {
    const std::vector<Part> parts = PartsOnScreen(Self(), step);
    const float scale = Canvas::ScaleFactor();
    // The step chooses the side that its coach faces from; the box may stand anywhere.
    const Ref<Object> speech = step.isLeftAnchored ? leftTextBox : rightTextBox;
    const Ref<Widget> box = speech->Get<Widget>();
    const auto costAt = [&](const Spot& spot) {
        const Rect area = box->Self()->Parent()->Get<Widget>()->ScreenRect();
        const Vec2 size = box->Size() * scale;
        const Vec2 min = area.min + area.Size() * spot.corner + spot.offset * scale - size * spot.corner;
        const Rect speech{min, min + size};
        float cost = 0;
        for (const Part& part : parts) {
            const float hidden = Area(part.rect.Intersection(speech)) / Area(part.rect);
            cost += part.cost * (part.lifted && hidden > 0 ? 1 : hidden);
        }
        return cost;
    };

    // The step's own side is tried first at each height.
    std::vector<Spot> spots(kSpots.begin(), kSpots.end());
    if (!step.isLeftAnchored) {
        for (size_t i = 0; i + 1 < spots.size(); i += 2) std::swap(spots[i], spots[i + 1]);
    }
    const Spot* best = &spots.front();
    float lowest = costAt(*best);
    for (const Spot& spot : spots) {
        if (const float cost = costAt(spot); cost < lowest) std::tie(best, lowest) = std::pair(&spot, cost);
    }

    box->SetAnchors(best->corner, best->corner);
    box->SetPivot(best->corner);
    box->SetAnchoredPosition(best->offset);
    speech->SetActive(true);
    return step.isLeftAnchored ? leftdescriptionText : rightdescriptionText;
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
