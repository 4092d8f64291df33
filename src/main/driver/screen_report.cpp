#include "main/driver/screen_report.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <regex>

#include <fmt/format.h>

#include "app/localisation/translate.h"
#include "avatar/configure_character.h"
#include "avatar/figures_on_screen.h"
#include "engine/core/text.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen_layers.h"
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

/// One of the game's texts, with what fills its holes, that reads as a script's English words.
struct Rendering {
    std::string key;
    std::vector<std::string> values;
    std::string after;  ///< A count that follows the text.
};

/// "Level {0}" as a pattern that "Level 2" matches, with one group for each hole; case does not count.
std::regex AsPattern(std::string_view english) {
    static const std::regex hole(R"(\{\d+(:[^}]*)?\})");
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    std::string pattern;
    std::cregex_token_iterator piece(english.data(), english.data() + english.size(), hole, {-1, 0});
    for (bool isHole = false; piece != std::cregex_token_iterator(); ++piece, isHole = !isHole) {
        pattern += isHole ? "(.+?)" : std::regex_replace(piece->str(), special, R"(\$&)");
    }
    return std::regex(pattern, std::regex::icase);
}

/// Which holes a text has, in the order they are numbered; -1 where a hole's number is not a plain one.
std::vector<int> HoleNumbers(std::string_view english) {
    static const std::regex hole(R"(\{(\d+)(:[^}]*)?\})");
    std::vector<int> numbers;
    for (std::cregex_iterator found(english.data(), english.data() + english.size(), hole);
         found != std::cregex_iterator(); ++found) {
        numbers.push_back(std::stoi((*found)[1].str()));
    }
    return numbers;
}

struct ShippedTexts {
    std::multimap<std::string, std::string> plain;  ///< Keys by their English words in capitals.
    struct Template {
        std::string key;
        std::regex pattern;
        std::vector<int> holes;
    };
    std::vector<Template> templates;
};

const ShippedTexts& Shipped() {
    static const ShippedTexts shipped = [] {
        ShippedTexts found;
        for (const std::string& path : Content::List("texts")) {
            const std::shared_ptr<const Json> texts = Content::Document(path);
            if (!texts || !texts->IsObject()) continue;
            for (const auto& [key, text] : texts->Members()) {
                const Json* english = text.IsObject() ? text.Find("en") : nullptr;
                if (!english || !english->IsString()) continue;
                const std::string& words = english->AsString();
                if (std::vector<int> holes = HoleNumbers(words); holes.empty()) {
                    found.plain.emplace(ToUpper(words), key);
                } else {
                    found.templates.push_back({key, AsPattern(words), std::move(holes)});
                }
            }
        }
        return found;
    }();
    return shipped;
}

/// The game's texts that read as these English words, found once for each text that a script names.
const std::vector<Rendering>& Renderings(const std::string& english) {
    static std::map<std::string, std::vector<Rendering>> known;
    if (const auto found = known.find(english); found != known.end()) return found->second;
    std::vector<Rendering> renderings;
    const auto [first, last] = Shipped().plain.equal_range(ToUpper(english));
    for (auto key = first; key != last; ++key) renderings.push_back({key->second, {}});
    // The game writes some counts after a text of their own, as "Level 2" or "Day 05".
    static const std::regex counted(R"((.+) (\d+))");
    if (std::smatch match; std::regex_match(english, match, counted)) {
        const auto [first, last] = Shipped().plain.equal_range(ToUpper(match[1].str()));
        for (auto key = first; key != last; ++key) renderings.push_back({key->second, {}, " " + match[2].str()});
    }
    for (const ShippedTexts::Template& text : Shipped().templates) {
        std::smatch match;
        if (!std::regex_match(english, match, text.pattern)) continue;
        Rendering rendering{text.key, {}};
        for (size_t group = 1; group < match.size(); ++group) {
            const size_t number = static_cast<size_t>(std::max(text.holes[group - 1], 0));
            if (rendering.values.size() <= number) rendering.values.resize(number + 1);
            rendering.values[number] = match[group].str();
        }
        renderings.push_back(std::move(rendering));
    }
    return known.emplace(english, std::move(renderings)).first->second;
}

/// A translation with its holes filled as the English words fill them, whatever order the language puts them in.
std::string Filled(std::string translated, const std::vector<std::string>& values) {
    static const std::regex hole(R"(\{(\d+)(:[^}]*)?\})");
    std::string filled;
    auto from = translated.cbegin();
    for (std::sregex_iterator found(translated.cbegin(), translated.cend(), hole); found != std::sregex_iterator();
         ++found) {
        filled.append(from, (*found)[0].first);
        const size_t number = std::stoul((*found)[1].str());
        filled += number < values.size() ? values[number] : (*found)[0].str();
        from = (*found)[0].second;
    }
    return filled.append(from, translated.cend());
}

/// Styles may set a text in capitals, so case does not count.
std::vector<ScreenItem> Matches(const Target& target) {
    std::vector<ScreenItem> matches;
    if (target.isText) {
        const std::vector<std::string> texts = InEveryLanguage(target.name);
        matches = VisibleLabels();
        std::erase_if(matches, [&](const ScreenItem& label) {
            return std::ranges::none_of(texts,
                                        [&](const std::string& text) { return EqualsIgnoreCase(label.text, text); });
        });
        return matches;
    }
    // An object is aimed at where it shows, as a player sees it: a control that a list's edge cuts is touched on the
    // part of it that is still in the list's view, as the screen's report gives it.
    for (const Ref<Object>& object : Scenes::FindObjects(target.name)) {
        if (!object->Get<Widget>() || !IsOnScreen(object)) continue;
        matches.push_back({object, {}, FindScreenLayer(*object)->VisibleRect()});
    }
    return matches;
}

/// The dressed figures in the scene, each with the parts that have arrived on it.
Json Avatars() {
    Json list = Json::Array();
    const std::vector<FigureOnScreen> shown = FiguresOnScreen(CollectScreenLayers());
    for (const Ref<ConfigureCharacter>& avatar : Scenes::FindAll<ConfigureCharacter>()) {
        if (!avatar->IsEnabled()) continue;
        Json::Array parts;
        for (const Ref<Object>& part : avatar->Parts()) {
            if (part) parts.push_back(part->Name());
        }
        Json::Array rects;
        for (const FigureOnScreen& each : shown) {
            if (each.figure != avatar) continue;
            const Vec2 corner = FlipY({each.rect.min.x, each.rect.max.y});
            rects.push_back(Json::Array{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(each.rect.Size().x),
                                        RoundToInt(each.rect.Size().y)});
        }
        list.Append(Json::Object{{"path", avatar->Self()->Path()}, {"outfit", std::move(parts)}, {"onScreen", rects}});
    }
    return list;
}

}  // namespace

std::vector<std::string> InEveryLanguage(const std::string& text) {
    std::vector<std::string> texts{text};
    for (const Rendering& rendering : Renderings(text)) {
        texts.push_back(Filled(Translate(rendering.key), rendering.values) + rendering.after);
    }
    return texts;
}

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
