#include "main/driver/text_check.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "app/localisation/i_localisation_provider.h"
#include "engine/core/pattern.h"
#include "engine/core/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/particle_image.h"
#include "engine/ui/plane.h"
#include "engine/ui/screen_layers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "main/driver/control_check.h"

namespace strivix {

using namespace engine;

namespace {

constexpr float kFaintestVisible = 0.02f;
/// Canvas units that a neighbour may reach into words each way, as a letter's outline or a badge's rim does.
constexpr float kTouchingWords = 6;
/// The smallest letters that the kit sets, in pixels at 1080 lines: 16 at 720 lines.
constexpr float kSmallestLetters = 24;
/// A picture drawn clearer than this, such as a glow, rays or the veil of a locked card, is a light that words are
/// read through.
constexpr float kSeeThrough = 0.75f;
/// Pixels by which words may reach past an edge that cuts them, as rounding leaves them.
constexpr float kRounding = 1;

/// Words as the player sees them.
struct Words {
    size_t layer = 0;
    const Label* label = nullptr;
    std::string text;
    Rect whole;  ///< Where all of the text is drawn, in pixels, whether or not a mask or the screen's edge cuts it.
    Rect seen;   ///< What no mask cuts.
};

std::vector<Words> WordsOn(const std::vector<ScreenLayer>& layers) {
    std::vector<Words> words;
    for (size_t index = 0; index < layers.size(); ++index) {
        const ScreenLayer& layer = layers[index];
        for (const Graphic* graphic : layer.node->graphics) {
            const auto* label = dynamic_cast<const Label*>(graphic);
            if (!label || layer.alpha * label->GetColor().a < kFaintestVisible) continue;
            const Rect whole = ProjectBounds(layer.node->object->LocalToWorld(), label->TextRect());
            const Rect seen = whole.Intersection(layer.clip);
            std::string text = label->VisibleText();
            if (seen.Size().x >= 1 && seen.Size().y >= 1 && !IsBlank(text)) {
                words.push_back({index, label, std::move(text), whole, seen});
            }
        }
    }
    return words;
}

/// Something drawn that words could not be read through: other words, a picture or a panel drawn three quarters
/// opaque or more, as far as its picture or fill goes, or where particles can fly. Only a picture or a panel hides all
/// that it lies over.
struct Drawn {
    Rect rect;  ///< Pixels.
    bool hides = false;
    bool edged = false;  ///< Drawn up to the edges of its rectangle, as a panel or a bar is, unlike an icon's shape.
};

std::vector<Drawn> Opaque(const ScreenLayer& layer) {
    std::vector<Drawn> parts;
    const Mat4& toScreen = layer.node->object->LocalToWorld();
    for (const Graphic* graphic : layer.node->graphics) {
        if (!graphic->IsEnabled()) continue;
        std::optional<Drawn> part;
        const float alpha = layer.alpha * graphic->GetColor().a;
        if (const auto* label = dynamic_cast<const Label*>(graphic)) {
            if (alpha >= kFaintestVisible && !IsBlank(label->VisibleText()))
                part = Drawn{ProjectBounds(toScreen, label->TextRect())};
        } else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            if (alpha >= kSeeThrough) {
                part = Drawn{ProjectBounds(toScreen, image->DrawnPart(layer.node->Area())), true, image->Stretches()};
            }
        } else if (const auto* particles = dynamic_cast<const ParticleImage*>(graphic)) {
            if (const std::optional<Rect> reach = particles->Reach(); reach && alpha >= kSeeThrough) {
                part = Drawn{ProjectBounds(toScreen, *reach)};
            }
        }
        if (!part) continue;
        part->rect = part->rect.Intersection(layer.clip);
        if (!part->rect.Empty()) parts.push_back(*part);
    }
    return parts;
}

bool Overlaps(const Rect& one, const Rect& other) {
    const Vec2 shared = one.Intersection(other).Size();
    const float touch = kTouchingWords * Canvas::ScaleFactor();
    return shared.x > touch && shared.y > touch;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Intersection(inner) == inner;
}

/// The first thing in front of the words that lies over part of them. A picture or a panel over all of them is a
/// cover, as a dialog is over the screen behind it, and the words behind it are not read. Callouts are the control
/// check's, and what the words' own object holds, such as an icon set in the text, is theirs.
std::optional<std::string> Cover(const std::vector<ScreenLayer>& layers, const Words& words) {
    const Ref<Object> own = words.label->Self();
    for (size_t index = words.layer + 1; index < layers.size(); ++index) {
        const Object* object = layers[index].node->object;
        if (object->IsWithin(own) || IsWithinTagged(*object, kCalloutTag)) continue;
        for (const Drawn& part : Opaque(layers[index])) {
            if (part.hides && Holds(part.rect, words.seen)) return std::nullopt;
            if (Overlaps(part.rect, words.seen)) return "lies under " + object->Path();
        }
    }
    return std::nullopt;
}

/// A panel behind the words, in front of the one that they stand on, that ends across them, as a bar's fill that
/// runs into its number: half the words are then on one colour and half on another. A picture's shape lies somewhere
/// within its rectangle, so that words over its corner may well be clear of it.
std::optional<std::string> EdgeBehind(const std::vector<ScreenLayer>& layers, const Words& words) {
    for (size_t index = words.layer + 1; index-- > 0;) {
        for (const Drawn& part : Opaque(layers[index])) {
            if (part.hides && Holds(part.rect, words.seen)) return std::nullopt;
            if (part.edged && Overlaps(part.rect, words.seen))
                return "runs across the edge of " + layers[index].node->object->Path();
        }
    }
    return std::nullopt;
}

/// How large the letters are drawn, once shrunk to fit, in pixels at 1080 lines.
float LetterSize(const ScreenLayer& layer, const Label& label) {
    const Vec2 up(layer.node->object->LocalToWorld()[1]);
    return AtTenEightyLines(label.ShownSize() * glm::length(up));
}

/// Words that the screen's edge cuts, rather than a mask inside the screen, such as a scroll view's, which can be
/// scrolled to show them.
bool RunsOffTheScreen(const Words& words) {
    const Vec2 screen = World::Current().host.screenSize;
    for (const int axis : {0, 1}) {
        if (words.whole.min[axis] < -kRounding && words.seen.min[axis] <= kRounding) return true;
        if (words.whole.max[axis] > screen[axis] + kRounding && words.seen.max[axis] >= screen[axis] - kRounding)
            return true;
    }
    return false;
}

/// Whether one of the scroll views above the words drags its content within this viewport along the axis.
bool ScrollsWithin(const std::vector<const Object*>& above, const Object* viewport, int axis) {
    for (const Object* object : above) {
        const Ref<ScrollView> scroll = object->Get<ScrollView>();
        if (!scroll || !scroll->IsEnabled() || !scroll->Content()) continue;
        if (scroll->Content()->Self()->Parent() != viewport) continue;
        if (axis == 0 ? scroll->ScrollsHorizontally() : scroll->ScrollsVertically()) return true;
    }
    return false;
}

/// Words that a mask inside the screen cuts where no scrolling can show the rest: a mask that no scroll view moves
/// anything within, or a scroll view's cut across the axis that it scrolls, as a row that scrolls only sideways cuts
/// a ribbon at its top.
std::optional<std::string> MaskCut(const Words& words) {
    std::vector<const Object*> above;
    for (Ref<Object> object = words.label->Self()->Parent(); object; object = object->Parent()) {
        above.push_back(object.Pointer());
        // A canvas that sorts itself is drawn clear of the masks above it.
        const Ref<Canvas> canvas = object->Get<Canvas>();
        if (canvas && canvas->IsEnabled() && canvas->SortsItself()) break;
    }
    for (const Object* object : above) {
        const Ref<Mask> mask = object->Get<Mask>();
        if (!mask || !mask->IsEnabled()) continue;
        const Rect bounds = ProjectBounds(object->LocalToWorld(), object->Get<Widget>()->LocalRect());
        for (const int axis : {0, 1}) {
            const bool cut = words.whole.min[axis] < bounds.min[axis] - kRounding ||
                             words.whole.max[axis] > bounds.max[axis] + kRounding;
            if (cut && !ScrollsWithin(above, object, axis)) {
                return fmt::format("is cut {} by the mask of {}, which does not scroll that way",
                                   axis == 0 ? "at its sides" : "at its top or bottom", object->Path());
            }
        }
    }
    return std::nullopt;
}

/// A key in the copy that shows as itself, or in the red of a language that never loaded. A text that no language
/// has is taken for a key only with a dot in it: players' names such as "Dani_07" look like keys too. Only words
/// are looked up: a count, a time or a sign such as "!" is no key, and the copy would log each as missing.
bool ShowsAKey(const Words& words) {
    static const Pattern keyLike(R"(^[A-Za-z][A-Za-z0-9_]+(\.[A-Za-z0-9_]+)+ ?$|\{\d(:\d+)?\})");
    if (keyLike.IsMatch(words.text)) return true;
    if (words.label->Text().starts_with(kUnloadedCopyTag)) return true;
    if (std::ranges::none_of(ToCodePoints(words.text), IsLetter)) return false;
    const Ref<ILocalisationProvider> provider = FindLocalisationProvider();
    if (!provider) return false;
    // A key whose text is blank comes back as itself, so English, which is loaded first, is asked too.
    for (const Language language : {provider->CalculatedCurrentLanguageSetting(), Language::English}) {
        if (provider->HasCopyDataForLanguage(language) &&
            provider->GetCopyForLanguage(words.text, language) != words.text) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> FaultyLabels() {
    const std::vector<ScreenLayer> layers = CollectScreenLayers();
    std::vector<std::string> faults;
    for (const Words& words : WordsOn(layers)) {
        std::optional<std::string> fault;
        if (words.label->IsClipped()) {
            fault = "is clipped";
        } else if (ShowsAKey(words)) {
            fault = "is not translated";
        } else if (IsCoveredIn(layers, words.layer)) {
            continue;
        } else if (const float size = LetterSize(layers[words.layer], *words.label); size < kSmallestLetters - 0.5f) {
            fault = fmt::format("is drawn at {:.0f} px at 1080 lines, under {:.0f}", size, kSmallestLetters);
        } else if (RunsOffTheScreen(words)) {
            fault = "runs off the screen's edge";
        } else if (const std::optional<std::string> cut = MaskCut(words)) {
            fault = cut;
        } else {
            fault = Cover(layers, words);
            if (!fault) fault = EdgeBehind(layers, words);
        }
        if (fault) faults.push_back(fmt::format("{} (\"{}\") {}", words.label->Self()->Path(), words.text, *fault));
    }
    return faults;
}

}  // namespace strivix
