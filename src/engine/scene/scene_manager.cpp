/*
 * Queues requests to load and unload scenes and carries them out from Run, each in its own phase.
 * A load expands the JSON, builds the objects apart from any scene, replaces or adds a scene, and
 * then moves the objects in and activates them. An unload retires the scene through Lifecycle
 * before freeing it. scenes_ holds the persistent scene first, then the active one, then the
 * additive ones.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/template_expander.h"
#include "engine/scene/time.h"

namespace engine {

SceneManager::SceneManager() {
    scenes_.push_back(MakeScene("Persistent"));
    scenes_.push_back(MakeScene(""));
}

std::unique_ptr<Object> SceneManager::MakeScene(std::string name) {
    std::unique_ptr<Object> scene(new Object(std::move(name)));
    scene->isScene_ = true;
    scene->activeInScene_ = true;
    return scene;
}

void SceneManager::RequestLoad(std::string name, LoadMode mode, Action onLoaded) {
    loads_.push_back({std::move(name), mode, std::move(onLoaded), Time::Frame()});
}

// The new scene is built before the old one goes, so that a file that cannot be read costs nothing.
void SceneManager::Perform(const Load& load) {
    TemplateExpander expander;
    const Json scene = expander.ExpandScene(load.name);
    if (scene.IsNull()) throw ContentError(expander.Errors());
    SceneBuilder builder;
    builder.Build(scene["objects"].Items());
    ReportMistakes(expander.Errors());
    ReportMistakes(builder.Errors());

    if (load.mode == LoadMode::Single) {
        ReplaceActiveScene(load.name);
    } else {
        scenes_.push_back(MakeScene(load.name));
    }
    // The new scene is last in either case: a Single load has cut the list down to two places, and
    // an additive load has just appended.
    Activate(builder.MoveInto(*scenes_.back()), scene["createFirst"]);
    onLoaded.Raise(load.name, load.mode);
    Guarded("a scene load's callback", load.onLoaded);
    Lifecycle::Get().RunStarts();
}

void SceneManager::Activate(const std::vector<Ref<Object>>& objects, const Json& createFirst) {
    std::vector<Ref<Component>> components;
    for (const Ref<Object>& object : objects) {
        std::ranges::copy(Lifecycle::MarkActivity(*object), std::back_inserter(components));
    }
    if (!createFirst.Items().empty()) {
        std::vector<std::string> types;
        for (const Ref<Component>& component : components) types.push_back(component->TypeName());
        // Goes type by type, so ["B", "A"] refreshes each B before the first A, whatever their
        // order in the scene. types[i] belongs to components[i].
        for (const Json& type : createFirst.Items()) {
            for (size_t i = 0; i < types.size(); ++i) {
                if (types[i] == type.AsString()) Lifecycle::Get().Refresh(*components[i]);
            }
        }
    }
    Lifecycle::Get().Refresh(components);
}

void SceneManager::Remove(Object& scene) {
    Lifecycle::Get().Retire(scene);
    std::erase_if(scenes_, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void SceneManager::ReplaceActiveScene(std::string name) {
    Lifecycle::Get().Retire(ActiveScene());
    while (scenes_.size() > kActive + 1) Remove(*scenes_.back());
    scenes_[kActive] = MakeScene(std::move(name));
}

void SceneManager::UnloadRequested() {
    // The list is emptied first, so a name requested while a scene is being removed waits for the
    // next pass.
    for (const std::string& name : std::exchange(unloads_, {})) {
        // The search begins at the active scene, so the persistent one cannot be unloaded by name.
        const auto scene = std::ranges::find(scenes_.begin() + kActive, scenes_.end(), name, &Object::Name);
        const bool isOnlyScene = scenes_.size() == kActive + 1;
        // With A active and B additive, removing A moves B into the active place. A request for B
        // that follows is ignored, because only two places are left.
        if (scene != scenes_.end() && !isOnlyScene) Remove(**scene);
    }
}

void SceneManager::DestroyEverything() {
    ReplaceActiveScene("");
    Lifecycle::Get().Retire(PersistentScene());
    scenes_[kPersistent] = MakeScene("Persistent");
    ReplaceActiveScene("");  // Whatever the last destroy steps have made.
}

void SceneManager::Run(Phase phase) {
    if (phase == Phase::Destruction) UnloadRequested();
    // One load at most is performed per call, and the front one is the oldest, so the rest need no
    // check.
    if (phase != Phase::SceneLoads || loads_.empty() || loads_.front().frameRequested == Time::Frame()) return;
    const Load load = std::move(loads_.front());
    // Taken off the queue before it is performed, so a load that fails is not tried again.
    loads_.pop_front();
    Guarded("a scene load", [&] { Perform(load); });
}

}  // namespace engine
