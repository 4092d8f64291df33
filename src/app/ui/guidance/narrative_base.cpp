#include "app/ui/guidance/narrative_base.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/ui/typewriter.h"
#include "app/ui/ui_helper.h"
#include "avatar/figures_on_screen.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/plane.h"
#include "engine/ui/screen_layers.h"
#include "engine/ui/widget.h"

namespace strivix {

void NarrativeBase::Describe(Description& description) {
    ENGINE_FIELDS(description, ftueSteps, leftTextBox, rightTextBox, leftdescriptionText, rightdescriptionText,
                  transparent, translucent, bg, delay, skipButton);
}

void NarrativeBase::OnCreate() {
    if (ftueSteps.empty()) ftueSteps = Self()->GetAllInChildren<CanvasReorder>(Search::All);
    const auto sizes = [](Ref<Object> box, Ref<Label> text) {
        return SpeechSizes{box->Get<Widget>()->Size(), text->Self()->Parent()->Get<Widget>()->Size()};
    };
    leftSizes = sizes(leftTextBox, leftdescriptionText);
    rightSizes = sizes(rightTextBox, rightdescriptionText);
    if (!currentFtue) ClearBackdrop();
}

Ref<CanvasReorder> NarrativeBase::FindStepByCode(int code) const {
    const auto found =
        std::ranges::find(ftueSteps, code, [this](const Ref<CanvasReorder>& each) { return StepNumber(*each); });
    return found == ftueSteps.end() ? nullptr : *found;
}

void NarrativeBase::ShowStep(Ref<CanvasReorder> step, bool again) {
    DropStep();
    bg->SetTakesTouches(true);
    currentFtue = step;
    if (!step) return;
    bg->SetColor(step->isTranslucent ? translucent : transparent);
    co_message = StartRoutine(DisplayMessage(again));
}

Routine NarrativeBase::DisplayMessage(bool again) {
    if (!again) {
        ++stepCounter;
        stepStartTime = Time::Now();
    }
    UIHelper::PlaySound(AudioSoundKey::NE_Opening);

    const Ref<CanvasReorder> step = currentFtue;
    leftTextBox->SetActive(false);
    rightTextBox->SetActive(false);

    co_await EndOfFrame();  // By then the screen has built and laid out what the step lifts.
    step->Self()->SetActive(true);
    co_reach = StartRoutine(WatchReach(step));
    if (!step->message) co_return;
    std::string text = Translate(step->message.key);
    FitSpeech(*step, text);
    const Ref<Label> label = PlaceSpeech(*step);
    co_placing = StartRoutine(KeepSpeechClear(step));
    label->SetText({});
    co_await TypeText(label, std::move(text), delay);
}

void NarrativeBase::FitSpeech(const CanvasReorder& step, const std::string& text) {
    const Ref<Label> label = step.isLeftAnchored ? leftdescriptionText : rightdescriptionText;
    const SpeechSizes& made = step.isLeftAnchored ? leftSizes : rightSizes;
    const Ref<Widget> box = (step.isLeftAnchored ? leftTextBox : rightTextBox)->Get<Widget>();
    const Ref<Widget> words = label->Self()->Get<Widget>();
    const Ref<Widget> bubble = label->Self()->Parent()->Get<Widget>();
    box->SetSize(made.box);
    bubble->SetSize(made.bubble);
    label->SetText(text);
    // A message of one line takes no more width than it needs, and one of a few lines no more height, so that the
    // bubble stays beside the coach and hides less of the screen.
    const Vec2 margins = bubble->Size() - words->Size();
    const float width = std::min(made.bubble.x, std::ceil(*label->PreferredLength(0, 0)) + 1 + margins.x);
    const float height =
        std::min(made.bubble.y, std::ceil(*label->PreferredLength(1, width - margins.x)) + 1 + margins.y);
    bubble->SetSize({width, height});
    float tallest = height;
    for (const Ref<Object>& part : box->Self()->Children()) {
        if (part != bubble->Self() && part->IsActive()) tallest = std::max(tallest, part->Get<Widget>()->Size().y);
    }
    box->SetSize({made.box.x - made.bubble.x + width, std::min(made.box.y, tallest)});
}

namespace {

constexpr float kFaintestVisible = 0.02f;
/// A speech box may touch what it stands beside by no more than an outline's width, in canvas units.
constexpr float kTouch = 8;
/// Where a speech box may stand: shares of the way across and up the screen, at which its own corner of the same
/// shares stands, in steps small enough to fit it between the things on screen. The rows are tried in order of
/// preference: under the thumbs, just below a title bar, then from the bottom up.
constexpr int kStepsAcross = 24;
constexpr int kStepsUp = 24;
/// Its distance from the sides, from the bottom, and from the top, which leaves room for a title bar.
constexpr float kSideMargin = 48;
constexpr float kBottomMargin = 24;
constexpr float kTopMargin = 170;
/// The sizes of the box, as shares of its own: a smaller one stands only where the whole one would hide more. At 4:3
/// the speech's words of 38 units stay the kit's smallest letters at 0.85 of its size, and no smaller.
constexpr std::array kShrinks{1.f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f};
/// A figure sways as it breathes, juggles or turns: the speech keeps this share of its height clear of where it stands
/// now, on every side. The main menu's hero juggles through about a twentieth of its height.
constexpr float kFigureSway = 0.06f;
/// The kit's smallest letters, in pixels at 1080 lines: a speech box is never shrunk so far that its words are drawn
/// smaller, as they would be at 4:3, where a unit of the canvas is smaller than such a pixel.
constexpr float kSmallestLetters = 24;
/// How long the speech watches the screen settle after it first stands, in frames.
constexpr int kFramesToSettle = 60;

enum class Kind { Lifted, Control, Picture, Figure, Text };

/// A part of the screen that the speech should leave in view: what the step lifts or brings along, a control or a
/// picture seen whole (a face, an item, a dressed figure), or words.
struct Part {
    Rect rect;
    Kind kind;

    bool operator==(const Part&) const = default;
};

/// What a place hides, worst first: anything of what the step is about, then how many controls and pictures, then
/// how many dressed figures; then a smaller box, which is harder to read, and how much of those and of the words it
/// hides.
struct Hidden {
    int lifted = 0;
    int sights = 0;
    int figures = 0;
    int smaller = 0;
    float sightShare = 0;
    float textShare = 0;

    auto operator<=>(const Hidden&) const = default;
};

float Area(const Rect& rect) {
    return rect.Empty() ? 0 : rect.Size().x * rect.Size().y;
}

bool IsWithinAny(const Object& object, const std::vector<Ref<Object>>& ancestors) {
    return std::ranges::any_of(ancestors, [&](const Ref<Object>& ancestor) { return object.IsWithin(ancestor); });
}

/// The controls, pictures and words on screen, and what the step lifts or brings along, but not the speech.
std::vector<Part> PartsOnScreen(const std::vector<Ref<Object>>& speech, const CanvasReorder& step) {
    std::vector<Ref<Object>> lifted = step.Lifted();
    lifted.push_back(step.Self());
    std::vector<Part> parts;
    const std::vector<ScreenLayer> layers = CollectScreenLayers();
    for (size_t index = 0; index < layers.size(); ++index) {
        const ScreenLayer& layer = layers[index];
        const Object& object = *layer.node->object;
        const Rect rect = layer.VisibleRect();
        if (layer.alpha < kFaintestVisible || Area(rect) <= 0 || IsWithinAny(object, speech)) continue;
        // An icon that goes with words counts as words.
        const bool isWords = std::ranges::any_of(layer.node->graphics, [](const Graphic* graphic) {
            const auto* image = dynamic_cast<const Image*>(graphic);
            return dynamic_cast<const Label*>(graphic) != nullptr || (image && image->ShowsWhole());
        });
        const auto found = std::ranges::find_if(layer.node->graphics, [](const Graphic* graphic) {
            return dynamic_cast<const Label*>(graphic) != nullptr;
        });
        const auto* label = found == layer.node->graphics.end() ? nullptr : dynamic_cast<const Label*>(*found);
        if (IsWithinAny(object, lifted)) {
            parts.push_back({rect, Kind::Lifted});
        } else if (IsCoveredIn(layers, index)) {
            continue;  // Behind another screen, such as a signing shown over the market.
        } else if (IsWithinTagged(object, kCoverableTag)) {
            parts.push_back({rect, Kind::Text});
        } else if (layer.node->control) {
            parts.push_back({rect, Kind::Control});
        } else if (const std::optional<Rect> picture = layer.PictureRect()) {
            parts.push_back({*picture, Kind::Picture});
        } else if (label) {
            // Words are read as they stand, also where the step's backdrop dims them: the speech keeps off their
            // letters as off a picture.
            const Rect letters = ProjectBounds(object.LocalToWorld(), label->TextRect()).Intersection(layer.clip);
            if (Area(letters) > 0) parts.push_back({letters, Kind::Picture});
        } else if (isWords) {
            parts.push_back({rect, Kind::Text});
        }
    }
    // A dressed figure is looked at whole, whether the world behind the screen holds it or a picture of what a camera
    // films shows it, and from its head to its feet rather than where a picture's middle lies.
    std::vector<ScreenLayer> beneath = layers;
    std::erase_if(beneath, [&](const ScreenLayer& layer) { return IsWithinAny(*layer.node->object, speech); });
    for (const FigureOnScreen& figure : FiguresOnScreen(beneath)) {
        const Vec2 sway(figure.rect.Size().y * kFigureSway);
        parts.push_back({{figure.rect.min - sway, figure.rect.max + sway}, Kind::Figure});
    }
    return parts;
}

Hidden HiddenBy(const std::vector<Part>& parts, const Rect& speech, float touch) {
    Hidden hidden;
    for (const Part& part : parts) {
        const Rect shared = part.rect.Intersection(speech);
        if (shared.Empty()) continue;
        const float share = Area(shared) / Area(part.rect);
        const bool overlaps = shared.Size().x > touch && shared.Size().y > touch;
        switch (part.kind) {
            case Kind::Lifted: hidden.lifted += 1; break;
            case Kind::Control:
                // A speech that stands wholly on a larger one, such as a screen that a tap moves on, hides none of it.
                if (shared == speech) break;
                [[fallthrough]];
            case Kind::Picture:
                if (overlaps) {
                    hidden.sights += 1;
                    hidden.sightShare += share;
                }
                break;
            case Kind::Figure:
                // A match has figures all over the pitch: rather one of them than a control or a face.
                if (overlaps) {
                    hidden.figures += 1;
                    hidden.sightShare += share;
                }
                break;
            case Kind::Text: hidden.textShare += share; break;
        }
    }
    return hidden;
}

/// The parts that do not belong to the step and stand still once the screen has settled: what the step lifts may pulse
/// or bob for as long as it is shown, and a figure breathes.
std::vector<Part> Unlifted(std::vector<Part> parts) {
    std::erase_if(parts, [](const Part& part) { return part.kind == Kind::Lifted || part.kind == Kind::Figure; });
    return parts;
}

}  // namespace

Routine NarrativeBase::KeepSpeechClear(Ref<CanvasReorder> step) {
    // A panel that the step comes with may still grow or slide into place when the speech first stands; once the
    // screen is still, the speech moves out of its way if it must.
    const std::vector<Ref<Object>> speech{leftTextBox, rightTextBox};
    std::vector<Part> placedAmong = Unlifted(PartsOnScreen(speech, *step));
    std::vector<Part> last = placedAmong;
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        co_await EndOfFrame();
        std::vector<Part> now = Unlifted(PartsOnScreen(speech, *step));
        if (now == last && now != placedAmong) {
            PlaceSpeech(*step);
            placedAmong = now;
        }
        last = std::move(now);
    }
}

Ref<Label> NarrativeBase::PlaceSpeech(const CanvasReorder& step) {
    const std::vector<Part> parts = PartsOnScreen({leftTextBox, rightTextBox}, step);
    const float scale = Canvas::ScaleFactor();
    // The step chooses the side that its coach faces from, and where the box stands first; it may stand anywhere.
    const Ref<Object> speech = step.isLeftAnchored ? leftTextBox : rightTextBox;
    const Ref<Widget> box = speech->Get<Widget>();
    const Rect area = box->Self()->Parent()->Get<Widget>()->ScreenRect();

    struct Place {
        Vec2 corner;
        Vec2 offset;
        float shrink;
        Hidden hidden;
    };
    const Ref<Label> words = step.isLeftAnchored ? leftdescriptionText : rightdescriptionText;
    const float pixelsAtTenEighty = Canvas::kReferenceSize.y / std::max(World::Current().host.screenSize.y, 1.0f);
    const float unshrunkLetters = words->ShownSize() * glm::length(Vec2(words->Self()->LocalToWorld()[1])) /
                                  std::max(speech->LocalScale().y, 0.01f) * pixelsAtTenEighty;

    std::optional<Place> best;
    std::vector<float> rows{0, 1};
    for (int row = 1; row < kStepsUp; ++row) rows.push_back(static_cast<float>(row) / kStepsUp);
    for (int smaller = 0; smaller < std::ssize(kShrinks); ++smaller) {
        if (smaller > 0 && unshrunkLetters * kShrinks[smaller] < kSmallestLetters - 0.5f) break;
        const Vec2 size = box->Size() * scale * kShrinks[smaller];
        for (const float up : rows) {
            for (int column = 0; column <= kStepsAcross; ++column) {
                const float across = static_cast<float>(column) / kStepsAcross;
                const Vec2 corner{step.isLeftAnchored ? across : 1 - across, up};
                const Vec2 offset{corner.x == 0   ? kSideMargin
                                  : corner.x == 1 ? -kSideMargin
                                                  : 0,
                                  up == 0   ? kBottomMargin
                                  : up == 1 ? -kTopMargin
                                            : 0};
                const Vec2 min = area.min + area.Size() * corner + offset * scale - size * corner;
                Place place{corner, offset, kShrinks[smaller], HiddenBy(parts, {min, min + size}, kTouch * scale)};
                place.hidden.smaller = smaller;
                if (!best || place.hidden < best->hidden) best = place;
            }
        }
    }

    box->SetAnchors(best->corner, best->corner);
    box->SetPivot(best->corner);
    box->SetAnchoredPosition(best->offset);
    speech->SetLocalScale(Vec3(best->shrink));
    speech->SetActive(true);
    return step.isLeftAnchored ? leftdescriptionText : rightdescriptionText;
}

namespace {

/// How often a shown step looks whether it can still be done, in seconds of game time, and how long it may leave no
/// way on: one that points at something, long enough for that, or a panel in front of it, to fade or slide in; one
/// that points at nothing waits for what the screen does by itself, such as a signing that plays out.
constexpr float kSecondsBetweenLooks = 0.2f;
constexpr float kLongestOutOfReach = 1;
constexpr float kLongestWaitForTheScreen = 6;

}  // namespace

bool NarrativeBase::LeavesAWayOn(const CanvasReorder& step) const {
    if (step.IsNextByClick) return true;
    std::vector<Ref<Object>> target = step.Lifted();
    target.push_back(step.Self());
    return std::ranges::any_of(ReachableControls(), [&](const ScreenItem& control) {
        return IsWithinAny(*control.object, target) || !control.object->IsWithin(Self());
    });
}

Routine NarrativeBase::WatchReach(Ref<CanvasReorder> step) {
    const float longest = step->gameobjectPath.empty() ? kLongestWaitForTheScreen : kLongestOutOfReach;
    std::optional<float> outOfReachSince;
    while (true) {
        co_await Seconds(kSecondsBetweenLooks);
        if (!step || step != currentFtue || !step->IsLive()) co_return;
        if (LeavesAWayOn(*step)) {
            outOfReachSince.reset();
        } else if (!outOfReachSince) {
            outOfReachSince = Time::Now();
        } else if (Time::Now() - *outOfReachSince >= longest) {
            StepOutOfReach();
            co_return;
        }
    }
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
    std::exchange(co_placing, nullptr).Stop();
    std::exchange(co_reach, nullptr).Stop();
}

void NarrativeBase::ClearBackdrop() {
    bg->SetColor(transparent);
    bg->SetTakesTouches(false);
}

}  // namespace strivix
