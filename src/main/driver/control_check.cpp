#include "main/driver/control_check.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "app/ui/guidance/narrative_base.h"
#include "avatar/configure_character.h"
#include "avatar/figures_on_screen.h"
#include "engine/render/camera.h"
#include "engine/scene/live_list.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/inspection.h"
#include "engine/ui/plane.h"
#include "engine/ui/pointer.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/screen_layers.h"
#include "liveops/popups/top_popup_base.h"
#include "match_ui/camera/controls_clearance.h"

namespace strivix {

using namespace engine;

namespace {

constexpr float kSmallestSide = 96;  // Pixels at 1080 lines: a fingertip at arm's length.
constexpr float kFaintestVisible = 0.02f;
/// Where a control is probed, as shares of its visible rectangle. The outer tenth is left alone, so that a shadow or
/// a badge on a corner does not count as a cover.
constexpr std::array kProbes{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
/// A callout may touch what it lies beside, by no more than an outline's width.
constexpr float kCalloutTouch = 8;
/// Pixels by which a control may stop short of the screen's edge and still count as cut by it, as rounding leaves it.
constexpr float kRounding = 1;

bool IsCallout(const Object& object) {
    return IsWithinTagged(object, kCalloutTag);
}

/// The object that a touch there would go to.
Ref<Object> ListenerAt(const std::vector<ScreenLayer>& layers, Vec2 point) {
    Ref<Object> object = HitTest(layers, point);
    while (object && LiveListeners<PointerListener>(object).empty() && LiveListeners<DragListener>(object).empty()) {
        object = object->Parent();
    }
    return object;
}

bool Draws(const ScreenLayer& layer) {
    return std::ranges::any_of(layer.node->graphics, [&](const Graphic* graphic) {
        return layer.alpha * graphic->GetColor().a >= kFaintestVisible;
    });
}

std::vector<Vec2> Probes(const Rect& rect) {
    std::vector<Vec2> points;
    for (const float y : kProbes) {
        for (const float x : kProbes) points.push_back(rect.min + rect.Size() * Vec2(x, y));
    }
    return points;
}

/// The screen as a finger finds it once the callouts are looked through, and the callouts' drawn parts.
struct Screen {
    std::vector<ScreenLayer> all;
    std::vector<ScreenLayer> beneath;
    std::vector<ScreenLayer> callouts;
    std::vector<size_t> calloutPlaces;  ///< Where each callout lies in `all`, from the back.

    Screen() : all(CollectScreenLayers()) {
        for (size_t index = 0; index < all.size(); ++index) {
            const ScreenLayer& layer = all[index];
            if (!IsCallout(*layer.node->object)) {
                beneath.push_back(layer);
            } else if (Draws(layer)) {
                callouts.push_back(layer);
                calloutPlaces.push_back(index);
            }
        }
    }

    /// Where the object's own layer lies in `all`, or nowhere.
    std::optional<size_t> PlaceOf(const Object* object) const {
        const auto layer = std::ranges::find(all, object, [](const ScreenLayer& each) { return each.node->object; });
        if (layer == all.end()) return std::nullopt;
        return static_cast<size_t>(layer - all.begin());
    }

    /// A callout drawn in front of what lies at that place in `all` that lies over the rectangle. One drawn behind
    /// it, as the coach's speech behind a dialog that opens over it, hides nothing of it. With `besidesTopPopups`,
    /// every callout but a top popup's banner, which slides in at the top of the screen whatever stands behind it
    /// there and goes again in seconds; the coach's speech and a stat's bubble stand where the screen leaves room.
    const ScreenLayer* CalloutOver(const Rect& rect, std::optional<size_t> place, bool besidesTopPopups = false) const {
        const float touch = kCalloutTouch * Canvas::ScaleFactor();
        for (size_t index = 0; index < callouts.size(); ++index) {
            if (place && calloutPlaces[index] < *place) continue;
            if (besidesTopPopups && callouts[index].node->object->GetInParent<TopPopupBase>()) continue;
            const Vec2 shared = callouts[index].VisibleRect().Intersection(rect).Size();
            if (shared.x > touch && shared.y > touch) return &callouts[index];
        }
        return nullptr;
    }
};

/// A small control on a larger one, such as an item's Info on its card, or a prize in front of a screen that a tap
/// anywhere closes, is placed there on purpose.
bool LiesWithin(const std::vector<ScreenLayer>& layers, Object* hit, const ScreenLayer& control) {
    const Ref<Control> owner = hit->GetInParent<Control>();
    const Object* taker = owner ? owner->Self().Pointer() : hit;
    const auto layer = std::ranges::find(layers, taker, [](const ScreenLayer& each) { return each.node->object; });
    if (layer == layers.end()) return false;
    const Rect over = layer->VisibleRect();
    return over.Intersection(control.VisibleRect()) == over;
}

/// Where a control is measured, in pixels: whole where a mask inside the screen cuts it, as a scroll view's edge does,
/// since it is scrolled into view rather than shrunk; only as far as the screen shows it where the screen's own edge
/// cuts it, as that of a banner that peeks in from beyond the top.
Rect MeasuredRect(const ScreenLayer& layer) {
    Rect whole = ProjectBounds(layer.node->object->LocalToWorld(), layer.node->Area());
    const Rect seen = layer.VisibleRect();
    const Vec2 screen = World::Current().host.screenSize;
    for (const int axis : {0, 1}) {
        if (seen.min[axis] <= kRounding) whole.min[axis] = std::max(whole.min[axis], 0.0f);
        if (seen.max[axis] >= screen[axis] - kRounding) whole.max[axis] = std::min(whole.max[axis], screen[axis]);
    }
    return whole;
}

std::optional<std::string> FaultOf(const Screen& screen, size_t place) {
    const ScreenLayer& layer = screen.all[place];
    Object* control = layer.node->object;
    const bool isCallout = IsCallout(*control);
    const std::vector<ScreenLayer>& around = isCallout ? screen.all : screen.beneath;
    const auto isOwn = [&](const Object* hit) { return hit && hit->IsWithin(control); };

    // One that no touch reaches now, such as a screen's behind a dialog or a step's backdrop, is not offered. A list
    // whose items alone are lifted above a backdrop is not offered either.
    const std::vector<Vec2> probes = Probes(layer.VisibleRect());
    if (std::ranges::none_of(probes, [&](Vec2 point) { return ListenerAt(around, point) == control; })) {
        return std::nullopt;
    }

    const Vec2 pixels = MeasuredRect(layer).Size();
    const Vec2 size(AtTenEightyLines(pixels.x), AtTenEightyLines(pixels.y));
    if (std::min(size.x, size.y) < kSmallestSide - 0.5f) {
        return fmt::format("is {:.0f}x{:.0f} px at 1080 lines, under {:.0f} across", size.x, size.y, kSmallestSide);
    }
    for (const Vec2 point : probes) {
        if (Object* hit = HitTest(around, point); hit && !isOwn(hit) && !LiesWithin(around, hit, layer)) {
            return "lies under " + hit->Path();
        }
    }
    if (const ScreenLayer* over = isCallout ? nullptr : screen.CalloutOver(layer.VisibleRect(), place)) {
        return "is hidden by " + over->node->object->Path();
    }
    return std::nullopt;
}

/// Whether a control takes touches, so that its words are checked with it.
bool IsUsable(const Screen& screen, const Control& control) {
    const auto layer = std::ranges::find(screen.all, control.Self().Pointer(),
                                         [](const ScreenLayer& each) { return each.node->object; });
    return layer != screen.all.end() && layer->node->listens && layer->lockedBy == nullptr && layer->blocksTouches;
}

/// Words that a callout lies over. Words dimmed behind a step's backdrop are still read, as a dimmed face is still
/// looked for; only those wholly behind an opaque panel or backdrop are not seen.
std::optional<std::string> HiddenText(const Screen& screen, const ScreenItem& label) {
    if (IsCallout(*label.object)) return std::nullopt;
    // The words on a control that takes touches are checked with it; those on a locked one are still read.
    if (const Ref<Control> owner = label.object->GetInParent<Control>(); owner && IsUsable(screen, *owner)) {
        return std::nullopt;
    }
    const ScreenLayer* over = screen.CalloutOver(label.rect, screen.PlaceOf(label.object.Pointer()));
    if (!over) return std::nullopt;
    // What covers the words is looked for among all but the callouts, which the check looks through.
    const std::vector<ScreenLayer>& beneath = screen.beneath;
    const auto own =
        std::ranges::find(beneath, label.object, [](const ScreenLayer& each) { return each.node->object; });
    if (own != beneath.end() && IsCoveredIn(beneath, static_cast<size_t>(own - beneath.begin()))) return std::nullopt;
    return fmt::format("{} (\"{}\") is hidden by {}", label.object->Path(), label.text, over->node->object->Path());
}

/// A control or a picture seen whole, such as a star's face or an item, that a callout lies over, even where it is
/// dimmed behind a step's backdrop and no touch reaches it: the player still looks for it there. A picture on a
/// control counts as the control. A callout that lies wholly on a larger control, such as a screen that a tap
/// anywhere moves on, hides nothing of it.
std::optional<std::string> HiddenSight(const Screen& screen, size_t place) {
    const ScreenLayer& layer = screen.all[place];
    Object* object = layer.node->object;
    if (IsCallout(*object) || IsWithinTagged(*object, kCoverableTag) || layer.alpha < kFaintestVisible)
        return std::nullopt;
    const ScreenLayer* over = nullptr;
    if (layer.node->control) {
        const Rect rect = layer.VisibleRect();
        over = rect.Empty() ? nullptr : screen.CalloutOver(rect, place);
        if (over && over->VisibleRect().Intersection(rect) == over->VisibleRect()) over = nullptr;
    } else if (const std::optional<Rect> picture = layer.PictureRect();
               picture && Draws(layer) && !object->GetInParent<Control>()) {
        over = screen.CalloutOver(*picture, place);
    }
    if (!over) return std::nullopt;
    return fmt::format("{} is hidden by {}", object->Path(), over->node->object->Path());
}

/// A place drawn on the ground that the user must run to, such as a drill's ring, lies under nothing drawn that a touch
/// works: the stick's base and knob, a button. The player must see it whole to aim at it.
std::vector<std::string> CoveredPlaces(const Screen& screen) {
    std::vector<std::string> faults;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return faults;
    const float touch = kCalloutTouch * Canvas::ScaleFactor();
    for (const Ref<ClearOfControls>& place : LiveList<ClearOfControls>::All()) {
        const auto disc = place->Disc();
        const std::optional<Rect> drawn =
            disc ? DiscOnScreen(camera->Projector(), disc->first, disc->second) : std::nullopt;
        if (!drawn) continue;
        for (const ScreenLayer& layer : screen.beneath) {
            const Object* control = NearestListening<PointerListener>(layer.node->object).Pointer();
            if (!control) control = NearestListening<DragListener>(layer.node->object).Pointer();
            if (!control || !layer.blocksTouches || layer.lockedBy || !Draws(layer)) continue;
            const Vec2 shared = layer.VisibleRect().Intersection(*drawn).Size();
            if (shared.x > touch && shared.y > touch) {
                faults.push_back(fmt::format("{} lies under {}", place->Self()->Path(), control->Path()));
                break;
            }
        }
    }
    return faults;
}

}  // namespace

float AtTenEightyLines(float pixels) {
    return pixels * Canvas::kReferenceSize.y / std::max(World::Current().host.screenSize.y, 1.0f);
}

std::vector<std::string> FaultyControls() {
    const Screen screen;
    std::vector<std::string> faults;
    for (size_t index = 0; index < screen.all.size(); ++index) {
        const ScreenLayer& layer = screen.all[index];
        const bool usable = layer.node->listens && layer.lockedBy == nullptr && layer.blocksTouches;
        std::optional<std::string> fault;
        if (usable && layer.alpha >= kFaintestVisible && !layer.VisibleRect().Empty()) fault = FaultOf(screen, index);
        if (fault) {
            faults.push_back(fmt::format("{} {}", layer.node->object->Path(), *fault));
        } else if ((fault = HiddenSight(screen, index)) && !IsCoveredIn(screen.all, index)) {
            faults.push_back(*fault);
        }
    }
    for (const ScreenItem& label : VisibleLabels()) {
        if (const std::optional<std::string> fault = HiddenText(screen, label)) faults.push_back(*fault);
    }
    // A dressed figure is looked at whole, from its head to its feet, in the world behind the screen or in a picture.
    for (const FigureOnScreen& figure : FiguresOnScreen(screen.beneath)) {
        if (const ScreenLayer* over = screen.CalloutOver(figure.rect, std::nullopt, true)) {
            faults.push_back(
                fmt::format("{} is hidden by {}", figure.figure->Self()->Path(), over->node->object->Path()));
        }
    }
    std::ranges::move(CoveredPlaces(screen), std::back_inserter(faults));
    return faults;
}

std::string ControlsInPlace() {
    std::string places;
    const auto note = [&](const Rect& rect, float alpha) {
        places +=
            fmt::format("{:.0f} {:.0f} {:.0f} {:.0f} {:.2f};", rect.min.x, rect.min.y, rect.max.x, rect.max.y, alpha);
    };
    for (const ScreenItem& control : ReachableControls()) {
        const std::optional<ScreenLayer> layer = FindScreenLayer(*control.object);
        note(control.rect, layer ? layer->alpha : 0);
    }
    for (const ScreenLayer& callout : Screen().callouts) note(callout.VisibleRect(), callout.alpha);
    return places;
}

}  // namespace strivix
