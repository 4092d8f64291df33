/*
 * Checks the game's content by parsing, expanding and building it, and gathers what goes wrong in
 * mistakes_. The constructor hooks Exists into the ContentLibrary, so lookups made during a build
 * also record which templates are instantiated by key. Run goes from documents to scenes to
 * templates, since the last step relies on the nested and instantiated templates found before it.
 */
#include "engine/scene/content_check.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/content.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/template_expander.h"

namespace engine {
namespace {

constexpr std::string_view kJson = ".json";

std::vector<std::string> KeysIn(std::string_view folder) {
    std::vector<std::string> keys;
    for (const std::string& path : Content::List(folder)) {
        if (!path.ends_with(kJson)) continue;
        // Cuts off the folder, its slash and the extension: "templates/ui/Button.json" becomes
        // "ui/Button". The folder must be given without a trailing slash.
        keys.push_back(path.substr(folder.size() + 1, path.size() - folder.size() - 1 - kJson.size()));
    }
    return keys;
}

}  // namespace

ContentCheck::ContentCheck() {
    AddFileKind("template", "templates", {".json"});
    AddFileKind("picture", "pictures", {".svg", ".png"});
    AddFileKind("model", "models", {".glb"});
    AddFileKind("animator", "animators", {".json"});
    AddSounds();
    // The hook captures this checker, so the destructor has to remove it before the pointer goes
    // stale.
    ContentLibrary::Get().keyExists = [this](std::string_view kind, std::string_view key) { return Exists(kind, key); };
}

ContentCheck::~ContentCheck() {
    ContentLibrary::Get().keyExists = nullptr;
}

void ContentCheck::AddFileKind(std::string kind, std::string folder, std::vector<std::string> extensions) {
    // Copies the folder and extensions, because the test is run long after this call returns. One
    // matching extension is enough.
    AddKind(std::move(kind), [=](std::string_view key) {
        return std::ranges::any_of(extensions, [&](const std::string& extension) {
            return Content::Exists(fmt::format("{}/{}{}", folder, key, extension));
        });
    });
}

// Each sound is played by its id alone, and is meant to be told apart from the others.
void ContentCheck::AddSounds() {
    std::set<std::string, std::less<>> ids;
    std::map<std::string, std::string, std::less<>> idOfFile;
    for (const std::string& path : Content::List("audio")) {
        const auto category = Content::Document(path);
        // A malformed file is passed over here, and CheckDocuments reports it.
        if (!category) continue;
        for (const Json& item : (*category)["items"].Items()) {
            const std::string& id = item["id"].AsString();
            if (!ids.insert(id).second) mistakes_.insert(fmt::format("{}: the id \"{}\" is listed twice", path, id));
            const std::string& file = item["file"].AsString();
            if (!Content::Exists(file)) mistakes_.insert(fmt::format("{}: there is no file \"{}\"", path, file));
            // try_emplace keeps the first id for a file, so a third sound with that file is also
            // reported against the first.
            if (const auto [other, added] = idOfFile.try_emplace(file, id); !added) {
                mistakes_.insert(fmt::format("{}: \"{}\" plays the file of \"{}\"", path, id, other->second));
            }
        }
    }
    // The ids are fixed at this point, whereas the file kinds look at the content anew on each
    // question.
    AddKind("sound", [ids = std::move(ids)](std::string_view id) { return ids.contains(id); });
}

bool ContentCheck::Exists(std::string_view kind, std::string_view key) {
    const auto test = kinds_.find(kind);
    // A kind without a registered test passes as existing.
    const bool exists = test == kinds_.end() || test->second(key);
    if (exists && kind == "template") instantiatedTemplates_.emplace(key);
    return exists;
}

// A template that is only ever part of other files may refer to their objects, so it is checked there.
std::vector<std::string> ContentCheck::Run() {
    CheckDocuments();
    for (const std::string& name : KeysIn("scenes")) CheckScene(name);

    std::vector<std::string> unchecked = KeysIn("templates");
    // This pass only finds out which templates are contained in others; its errors aren't noted.
    TemplateExpander everything;
    for (const std::string& key : unchecked) everything.ExpandTemplate(key);
    nestedTemplates_.insert(everything.NestedTemplates().begin(), everything.NestedTemplates().end());

    const auto checkIfAlone = [this](const std::string& key) {
        const bool alone = !nestedTemplates_.contains(key) || instantiatedTemplates_.contains(key);
        if (alone) CheckTemplate(key);
        return alone;
    };
    // Checking one template can record another as instantiated. If B is nested in C and A
    // instantiates B, B may be held back in the first round, checked in the second and gone by the
    // third, which erases nothing and ends the loop. Erasing what was checked keeps each template
    // to one check.
    while (std::erase_if(unchecked, checkIfAlone) > 0) {  // Each round may find more that code instantiates.
    }
    return {mistakes_.begin(), mistakes_.end()};
}

void ContentCheck::CheckDocuments() {
    for (const std::string& path : Content::List("")) {
        if (std::string error; path.ends_with(kJson) && !Content::Document(path, &error)) mistakes_.insert(error);
    }
}

void ContentCheck::CheckScene(const std::string& name) {
    TemplateExpander expander;
    const Json scene = expander.ExpandScene(name);
    SceneBuilder builder;
    builder.Build(scene["objects"].Items());
    Note(expander.Errors());
    Note(builder.Errors());
    // Run reads this set when it decides which templates to check alone, so scenes must come
    // first.
    nestedTemplates_.insert(expander.NestedTemplates().begin(), expander.NestedTemplates().end());

    for (const auto& [key, value] : scene.Members()) {
        if (key == "objects" || key == "createFirst" || key == "note") continue;
        mistakes_.insert(fmt::format("scenes/{}.json: unknown field \"{}\"", name, key));
    }
}

void ContentCheck::CheckTemplate(const std::string& key) {
    TemplateExpander expander;
    const Json::Array objects{expander.ExpandTemplate(key)};
    SceneBuilder builder;
    // If expansion gave no object there is nothing to build, but the expander's errors are still
    // noted.
    if (objects.front().IsObject()) builder.Build(objects);
    Note(expander.Errors());
    Note(builder.Errors());
}

}  // namespace engine
