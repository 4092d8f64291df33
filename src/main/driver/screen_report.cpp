#include "main/driver/screen_report.h"

#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "avatar/configure_character.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"

namespace strivix {

using namespace engine;

namespace {

Json Describe(const std::vector<ScreenItem>& items) {
    Json list = Json::Array();
    for (const ScreenItem& item : items) {
        const Vec2 corner = FlipY({item.rect.min.x, item.rect.max.y});
        const Json::Array rect{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(item.rect.Size().x),
                               RoundToInt(item.rect.Size().y)};
        Json entry = Json::Object{{"path", item.object->Path()}, {"text", item.text}, {"rect", rect}};
        // A slider's position is what a player reads off it, to two places.
        if (const Ref<Slider> slider = item.object->Get<Slider>()) {
            entry.Set("value", std::round(slider->NormalizedValue() * 100) / 100);
        }
        list.Append(std::move(entry));
    }
    return list;
}

/// Styles may set a text in capitals, so case does not count.
std::vector<ScreenItem> Matches(const Target& target) {
    std::vector<ScreenItem> matches;
    if (target.isText) {
        matches = VisibleLabels();
        std::erase_if(matches, [&](const ScreenItem& label) { return !EqualsIgnoreCase(label.text, target.name); });
        return matches;
    }
    for (const Ref<Object>& object : Scenes::FindObjects(target.name)) {
        const Ref<Widget> widget = object->Get<Widget>();
        if (widget && IsOnScreen(object)) matches.push_back({object, {}, widget->ScreenRect()});
    }
    return matches;
}

/// The dressed figures in the scene, each with the parts that have arrived on it.
Json Avatars() {
    Json list = Json::Array();
    for (const Ref<ConfigureCharacter>& avatar : Scenes::FindAll<ConfigureCharacter>()) {
        if (!avatar->IsEnabled()) continue;
        Json::Array parts;
        for (const Ref<Object>& part : avatar->Parts()) {
            if (part) parts.push_back(part->Name());
        }
        list.Append(Json::Object{{"path", avatar->Self()->Path()}, {"outfit", std::move(parts)}});
    }
    return list;
}

}  // namespace

Vec2 FlipY(Vec2 point) {
    return {point.x, World::Current().host.screenSize.y - point.y};
}

Json ScreenReport() {
    return Json::Object{{"scene", Scenes::ActiveName()},
                        {"labels", Describe(VisibleLabels())},
                        {"controls", Describe(ReachableControls())},
                        {"avatars", Avatars()}};
}

std::string ScreenSummary() {
    std::vector<std::string> texts;
    std::vector<std::string> controls;
    for (const ScreenItem& label : VisibleLabels()) texts.push_back(label.text);
    for (const ScreenItem& control : ReachableControls()) controls.push_back(control.object->Name());
    return fmt::format("scene {} shows [{}] and takes touches on [{}]", Scenes::ActiveName(), Join(texts, " | "),
                       Join(controls, ", "));
}

bool IsVisible(const Target& target) {
    return !Matches(target).empty();
}

Aim AimAt(const Target& target) {
    Aim aim{.obstacle = "it is not on screen"};
    for (const ScreenItem& match : Matches(target)) {
        const Ref<Object> taker = ObjectUnder(match.rect.Center());
        if (taker && (match.object->IsWithin(taker) || taker->IsWithin(match.object))) return {match.rect.Center()};
        aim.obstacle = taker ? taker->Path() + " would take the touch" : "nothing there takes touches";
    }
    return aim;
}

}  // namespace strivix
