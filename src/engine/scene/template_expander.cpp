/*
 * Turns scene and template files into plain JSON objects, with templates, parameters, repeats and
 * overrides worked out. ExpandAll multiplies each object by its "repeat", and Expand lays each
 * copy over its expanded template, which leads back into ExpandTemplate for nested ones.
 * openFiles_ is the stack of files being expanded: it detects cycles, gives objects their origin
 * and prefixes mistakes. Mistakes are collected through Fail and the work goes on, so a result can
 * be present and still have errors.
 */
#include "engine/scene/template_expander.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/content.h"
#include "engine/scene/name_search.h"

namespace engine {
namespace {

// Shows FindNamed how to read names and children from JSON.
struct JsonTree {
    static const std::string& NameOf(const Json& object) { return object["name"].AsString(); }

    // The pointers lead into the "children" list itself and are good only until that list changes.
    static std::vector<Json*> ChildrenOf(Json& object) {
        std::vector<Json*> children;
        if (Json* list = object.Find("children")) {
            for (Json& child : list->EditItems()) children.push_back(&child);
        }
        return children;
    }
};

template <class Visit>
void ForEachValue(Json& container, Visit visit) {
    if (container.IsArray()) std::ranges::for_each(container.EditItems(), visit);
    if (container.IsObject()) std::ranges::for_each(container.EditMembers(), visit, &Json::Member::value);
}

/// An inner repeat keeps its own {i}.
void NumberCopy(Json& json, size_t index) {
    if (json.IsString()) json = Replace(json.AsString(), "{i}", std::to_string(index));
    // An object that has its own "repeat" is left whole, so none of its strings get the outer
    // number.
    if (json.Find("repeat") == nullptr) ForEachValue(json, [&](Json& value) { NumberCopy(value, index); });
}

Json::Array Repeated(Json object) {
    // Taken out, so that the copies do not repeat again.
    const Json repeat = object.Take("repeat");
    if (repeat.IsNull()) return {std::move(object)};
    // A repeat of 3 makes three copies, and 0 or less makes none. A list makes one copy for each
    // entry.
    Json::Array copies(repeat.IsArray() ? repeat.Items().size() : std::max<int64_t>(repeat.AsInteger(), 0), object);
    for (size_t i = 0; i < copies.size(); ++i) {
        if (repeat.IsArray()) copies[i].Merge(repeat.Items()[i]);
        // Numbering follows the merge, so "{i}" in a list entry is replaced too: "Slot{i}" in the
        // third copy becomes "Slot2".
        NumberCopy(copies[i], i);
    }
    return copies;
}

// Finds the object by address, not by name, as names may occur more than once.
void RemoveDescendant(Json& object, const Json* doomed) {
    const std::vector<Json*> children = JsonTree::ChildrenOf(object);
    const auto child = std::ranges::find(children, doomed);
    if (child == children.end()) {
        for (Json* other : children) RemoveDescendant(*other, doomed);
        return;
    }
    Json::Array& list = object.Find("children")->EditItems();
    // `children` has the order of the list, so a position in one is the position in the other.
    list.erase(list.begin() + (child - children.begin()));
}

bool IsParameterName(std::string_view text) {
    // The test for empty text must come first, since text[0] is read next.
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

// On success the path stays on openFiles_, and the caller must pop it when done. On failure the
// result is null and nothing was pushed, so the caller must return without popping.
Json TemplateExpander::Open(const std::string& path) {
    // This message stands if the file is already open, because Document is then not called.
    std::string error = fmt::format("{} contains itself", path);
    const bool open = std::ranges::find(openFiles_, path) != openFiles_.end();
    const auto document = open ? nullptr : Content::Document(path, &error);
    if (!document || !document->IsObject()) {
        Fail(document ? fmt::format("{}: expected an object", path) : error);
        return {};
    }
    openFiles_.push_back(path);
    return *document;
}

Json TemplateExpander::ExpandScene(std::string_view name) {
    Json scene = Open(fmt::format("scenes/{}.json", name));
    if (scene.IsNull()) return scene;
    scene.Set("objects", ExpandAll(scene.Take("objects")));
    openFiles_.pop_back();
    return scene;
}

Json TemplateExpander::ExpandTemplate(std::string_view key, const Json& arguments) {
    Json object = Open(fmt::format("templates/{}.json", key));
    if (object.IsNull()) return object;
    // Parameters go in before Expand, so they can also fill "template", "with" and "repeat" inside
    // the file.
    Substitute(object, ParameterValues(object.Take("parameters"), arguments));
    // "ui/Button" gives the name "Button". Without a slash, npos + 1 wraps to 0 and the whole key
    // is used.
    if (object.Find("name") == nullptr) object.Set("name", key.substr(key.rfind('/') + 1));
    object = Expand(std::move(object));
    openFiles_.pop_back();
    return object;
}

Json::Array TemplateExpander::ExpandAll(Json objects) {
    if (!objects.IsNull() && !objects.IsArray()) Fail("expected a list of objects");
    Json::Array plain;
    for (Json& object : objects.EditItems()) {
        // Copies are made before they are expanded, so each can name a different template or pass
        // its own arguments.
        for (Json& copy : Repeated(std::move(object))) plain.push_back(Expand(std::move(copy)));
    }
    return plain;
}

Json TemplateExpander::Expand(Json object) {
    if (!object.IsObject()) Fail("expected an object");
    Json plain = Json::Object();
    if (const Json source = object.Take("template"); !source.IsNull()) {
        nested_.insert(source.AsString());
        plain = ExpandTemplate(source.AsString(), object.Take("with"));
        Json overrides = object.Take("overrides");
        // Overrides come before the object's own members, so they can match only what the template
        // brought, not children added here.
        for (auto& [path, patch] : overrides.EditMembers()) ApplyOverride(plain, path, std::move(patch));
    }
    Overlay(plain, std::move(object));
    return plain;
}

void TemplateExpander::Overlay(Json& base, Json patch) {
    const std::string& below = base[kOrigin].AsString();
    // A door placed by a scene gets "scenes/Level.json over templates/Door.json"; an object
    // without a template gets just the file it stands in.
    base.Set(kOrigin, below.empty() ? openFiles_.back() : fmt::format("{} over {}", openFiles_.back(), below));
    // Children are taken out of the patch and appended, so they add to the template's children and
    // never replace them.
    for (Json& child : ExpandAll(patch.Take("children"))) {
        Json* children = base.Find("children");
        (children ? *children : base.Set("children", {})).Append(std::move(child));
    }
    for (auto& [key, value] : patch.EditMembers()) {
        Json* member = base.Find(key);
        // A null in the patch removes the member from the base.
        if (value.IsNull()) {
            base.Take(key);
        } else if (member != nullptr) {
            member->Merge(value);
        } else {
            base.Set(key, std::move(value));
        }
    }
}

void TemplateExpander::ApplyOverride(Json& root, std::string_view path, Json patch) {
    Json* target = &root;
    for (std::string_view rest = path; !rest.empty();) {
        // Each name is searched for below the object that the previous name led to, and must match
        // exactly one.
        const std::vector<Json*> found = FindNamed<JsonTree>(*target, TakePathName(rest));
        if (found.size() != 1) return Fail(fmt::format("the override \"{}\" matches {} objects", path, found.size()));
        target = found.front();
    }
    // A null patch deletes the object from its parent's list.
    patch.IsNull() ? RemoveDescendant(root, target) : Overlay(*target, std::move(patch));
}

Json TemplateExpander::ParameterValues(Json defaults, const Json& arguments) {
    for (const auto& [name, value] : arguments.Members()) {
        if (defaults.Find(name) == nullptr) Fail(fmt::format("there is no parameter \"{}\"", name));
        // An unknown name is noted but still set, so placeholders that use it do not add mistakes
        // of their own.
        defaults.Set(name, value);
    }
    return defaults;
}

void TemplateExpander::Substitute(Json& json, const Json& parameters) {
    // Tells a null that came from a parameter from one written in the file. With a null parameter,
    // "icon": "$icon" disappears, while a written "icon": null stays, because Overlay needs it to
    // remove a member.
    const auto vanishes = [&](Json& value) {
        const bool wasNull = value.IsNull();
        Substitute(value, parameters);
        return value.IsNull() && !wasNull;
    };
    if (json.IsString()) return SubstituteText(json, parameters);
    if (json.IsArray()) std::erase_if(json.EditItems(), vanishes);
    if (json.IsObject())
        std::erase_if(json.EditMembers(), [&](Json::Member& member) { return vanishes(member.value); });
}

void TemplateExpander::SubstituteText(Json& json, const Json& parameters) {
    // A copy, because `name` points into it while `json` is overwritten below.
    std::string text = json.AsString();
    if (text.find('$') == std::string::npos) return;
    // A string that is only a placeholder takes the parameter's value with its type: for count =
    // 3, "$count" becomes the number 3, while "Level ${count}" becomes the text "Level 3".
    if (const std::string_view name = std::string_view(text).substr(1); text[0] == '$' && IsParameterName(name)) {
        if (parameters.Find(name) == nullptr) Fail(fmt::format("\"{}\" is not among the parameters", text));
        json = parameters[name];
        return;
    }
    for (const auto& [name, value] : parameters.Members()) {
        text = Replace(text, "${" + name + "}", value.IsString() ? value.AsString() : value.Dump());
    }
    json = std::move(text);
}

void TemplateExpander::Fail(std::string_view message) {
    // Names the whole chain of open files, outermost first, as in "scenes/Level.json >
    // templates/Door.json: ...".
    errors_.push_back(openFiles_.empty() ? std::string(message)
                                         : fmt::format("{}: {}", fmt::join(openFiles_, " > "), message));
}

}  // namespace engine
