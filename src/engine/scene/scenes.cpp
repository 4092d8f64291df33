/*
 * Passes load and unload requests to SceneManager and searches the objects of its loaded scenes.
 * The searches by path or tag go through WalkScenes, which stops at the first match; those that
 * want every match use a visitor that never stops it. Roots lists only the top level and does not
 * descend. Results follow the order of the scenes: persistent, active, additive.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/scene/scene_manager.h"

namespace engine::Scenes {
namespace {

/// Visits objects depth first until `visit` returns true, and returns the one that it stopped at.
template <class Visit>
Ref<Object> Walk(const Object& parent, Search search, const Visit& visit) {
    for (const auto& child : parent.OwnedChildren()) {
        // Skipping an inactive child skips everything below it too.
        if (search == Search::Active && !child->IsActiveInScene()) continue;
        // A parent is tested before its children, so the outer of two nested matches is found
        // first.
        if (visit(*child)) return child.get();
        if (const Ref<Object> found = Walk(*child, search, visit)) return found;
    }
    return {};
}

uint64_t searchesBegun = 0;

template <class Visit>
Ref<Object> WalkScenes(Search search, const Visit& visit) {
    ++searchesBegun;
    // The scene's own object is not passed to `visit`, only what lies below it.
    for (const auto& scene : SceneManager::Get().LoadedScenes()) {
        if (const Ref<Object> found = Walk(*scene, search, visit)) return found;
    }
    return {};
}

template <class Test>
std::vector<Ref<Object>> AllWhere(Search search, const Test& test) {
    std::vector<Ref<Object>> found;
    WalkScenes(search, [&](Object& object) {
        if (test(object)) found.emplace_back(&object);
        // Returning false keeps the walk going to the end, so the result of WalkScenes is empty
        // and goes unused.
        return false;
    });
    return found;
}

// Matches names from the end of the path upwards. For "/Panel/Play", the object Play leaves
// "/Panel", its parent Panel leaves an empty path after the slash, and Panel must then have no
// parent.
bool PathEndsWith(const Object& object, std::string_view path) {
    if (!path.ends_with(object.Name())) return false;
    path.remove_suffix(object.Name().size());
    if (path.empty()) return true;
    // The name must fill a whole step of the path: an object "play" does not match
    // "Panel/Autoplay", since "o" comes before it and not a slash.
    if (path.back() != '/') return false;
    path.remove_suffix(1);
    const Ref<Object> parent = object.Parent();
    return path.empty() ? !parent : parent && PathEndsWith(*parent, path);
}

}  // namespace

void Load(std::string name, LoadMode mode, Action onLoaded) {
    SceneManager::Get().RequestLoad(std::move(name), mode, std::move(onLoaded));
}

void Unload(std::string_view name) {
    SceneManager::Get().RequestUnload(name);
}

bool IsLoading() {
    return SceneManager::Get().IsLoading();
}

bool IsLoaded(std::string_view name) {
    // The persistent scene is in this list as well, so its name counts as loaded.
    return std::ranges::any_of(SceneManager::Get().LoadedScenes(),
                               [&](const auto& scene) { return scene->Name() == name; });
}

const std::string& ActiveName() {
    return SceneManager::Get().ActiveScene().Name();
}

Event<const std::string&, LoadMode>& OnLoaded() {
    return SceneManager::Get().onLoaded;
}

uint64_t SearchesBegun() {
    return searchesBegun;
}

std::vector<Ref<Object>> Roots(Search search) {
    // Roots does not go through WalkScenes, so it counts itself.
    ++searchesBegun;
    std::vector<Ref<Object>> roots;
    for (const auto& scene : SceneManager::Get().LoadedScenes()) {
        for (const auto& root : scene->OwnedChildren()) {
            if (search == Search::All || root->IsActiveInScene()) roots.emplace_back(root.get());
        }
    }
    return roots;
}

Ref<Object> FindObject(std::string_view path, Search search) {
    return WalkScenes(search, [&](const Object& object) { return PathEndsWith(object, path); });
}

Ref<Object> FindTagged(std::string_view tag, Search search) {
    return WalkScenes(search, [&](const Object& object) { return object.Tag() == tag; });
}

std::vector<Ref<Object>> FindObjects(std::string_view path, Search search) {
    return AllWhere(search, [&](const Object& object) { return PathEndsWith(object, path); });
}

std::vector<Ref<Object>> FindAllTagged(std::string_view tag, Search search) {
    return AllWhere(search, [&](const Object& object) { return object.Tag() == tag; });
}

}  // namespace engine::Scenes
