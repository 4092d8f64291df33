/*
 * Turns templates into live objects in two stages. BuildInactive expands the template, builds its
 * tree and moves it into its home; Activate then settles the tree's activity and runs the steps
 * its components are owed. InstantiatePrepared lets the caller change the object between the two.
 */
#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_expander.h"

namespace engine {
namespace {

/// The template as a list of one plain object.
std::shared_ptr<const Json> Expanded(const Template& source) {
    auto& cache = ContentLibrary::Get().expandedTemplates;
    if (const auto cached = cache.find(source.key); cached != cache.end()) return cached->second;
    TemplateExpander expander;
    Json object = expander.ExpandTemplate(source.key);
    // Thrown before anything is cached, so the next call expands the template afresh. Mistakes
    // that still leave an object are reported once, as later calls use the cache.
    if (object.IsNull()) throw ContentError(expander.Errors());
    ReportMistakes(expander.Errors());
    return cache[source.key] = std::make_shared<const Json>(Json::Array{std::move(object)});
}

Ref<Object> BuildInactive(const Template& source, Ref<Object> parent) {
    // Without a parent, the active scene itself is the home, and the new tree is built with its
    // layer.
    Object& home = parent ? *parent : SceneManager::Get().ActiveScene();
    const auto objects = Expanded(source);
    SceneBuilder builder;
    builder.Build(objects->Items(), home.GetLayer());
    ReportMistakes(builder.Errors());
    return builder.MoveInto(home).front();
}

Ref<Object> Activate(Ref<Object> object) {
    Lifecycle::Get().Refresh(Lifecycle::MarkActivity(*object));
    return object;
}

}  // namespace

Ref<Object> Instantiate(const Template& source, Ref<Object> parent) {
    return Activate(BuildInactive(source, parent));
}

Ref<Object> Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<Object> parent) {
    // Placed before activation, so that OnCreate and OnEnable already see this position and
    // rotation.
    return InstantiatePrepared(source, parent, [&](Object& object) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

Ref<Object> InstantiatePrepared(const Template& source, Ref<Object> parent,
                                const std::function<void(Object&)>& prepare) {
    const Ref<Object> object = BuildInactive(source, parent);
    prepare(*object);
    return Activate(object);
}

}  // namespace engine
