#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// Loading scenes (scenes/<name>.json), and searching all that are loaded.
namespace Scenes {

/// Ends on a later frame: the old scenes go (Single only), the new objects are created and enabled, OnLoaded is
/// raised, `onLoaded` runs, and then the start steps. Loads queue. A missing or malformed scene is a fault and
/// leaves the old one in place.
void Load(std::string name, LoadMode mode = LoadMode::Single, Action onLoaded = {});
/// Removes a scene at the end of the frame, unless it is the only one. If it was the active one, the next takes over.
void Unload(std::string_view name);
bool IsLoading();
bool IsLoaded(std::string_view name);
/// The last scene that was loaded as Single; empty before the first.
const std::string& ActiveName();
Event<const std::string&, LoadMode>& OnLoaded();

/// The top-level objects of every scene, beginning with those that survive loads.
std::vector<Ref<Object>> Roots(Search search = Search::Active);
/// How many walks over all loaded scenes, for a search or through `Roots`, have begun in this process. A frame of play
/// should begin none: what a component needs each frame it holds, or finds in a list that it joins.
uint64_t SearchesBegun();

/// By name, or by the end of a path such as "Panel/Play"; a leading "/" means from the top.
Ref<Object> FindObject(std::string_view path, Search search = Search::Active);
std::vector<Ref<Object>> FindObjects(std::string_view path, Search search = Search::Active);
Ref<Object> FindTagged(std::string_view tag, Search search = Search::Active);
std::vector<Ref<Object>> FindAllTagged(std::string_view tag, Search search = Search::Active);

template <class T>
Ref<T> Find(Search search = Search::Active) {
    for (const Ref<Object>& root : Roots(search)) {
        if (const Ref<T> found = root->GetInChildren<T>(search)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : Roots(search)) {
        for (const Ref<T>& component : root->GetAllInChildren<T>(search)) found.push_back(component);
    }
    return found;
}

}  // namespace Scenes
}  // namespace engine
