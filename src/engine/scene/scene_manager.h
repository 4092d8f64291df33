/*
 * Declares the owner of the loaded scenes, whose list has fixed places for the persistent and the
 * active scene. Requests are only stored here; Run works through them when its phase comes.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

/// Owns the loaded scenes, and carries out the loads that scenes.h asks for.
class SceneManager final : public System {
public:
    SceneManager();
    static SceneManager& Get() { return World::Use<SceneManager>(); }

    Object& PersistentScene() const { return *scenes_[kPersistent]; }
    // Each scene is allocated on its own, so this reference survives growth of scenes_, but it
    // ends when the scene is replaced or unloaded.
    Object& ActiveScene() const { return *scenes_[kActive]; }
    const std::vector<std::unique_ptr<Object>>& LoadedScenes() const { return scenes_; }

    void RequestLoad(std::string name, LoadMode mode, Action onLoaded);
    void RequestUnload(std::string_view name) { unloads_.emplace_back(name); }
    bool IsLoading() const { return !loads_.empty(); }
    /// For the end of the world.
    void DestroyEverything();

    void Run(Phase phase) override;

    Event<const std::string&, LoadMode> onLoaded;

private:
    // Places in scenes_; the additive scenes follow.
    static constexpr size_t kPersistent = 0;
    // The constructor fills this place and the last scene here is never unloaded, so ActiveScene
    // needs no check.
    static constexpr size_t kActive = 1;

    struct Load {
        std::string name;
        LoadMode mode;
        Action onLoaded;
        // Run holds a load back while this equals the current frame, so a load never happens
        // inside the frame that asked for it.
        int64_t frameRequested;
    };

    static std::unique_ptr<Object> MakeScene(std::string name);
    static void Activate(const std::vector<Ref<Object>>& objects, const Json& createFirst);
    void Perform(const Load& load);
    void Remove(Object& scene);
    void ReplaceActiveScene(std::string name);
    void UnloadRequested();

    std::vector<std::unique_ptr<Object>> scenes_;
    std::deque<Load> loads_;
    std::vector<std::string> unloads_;
};

}  // namespace engine
