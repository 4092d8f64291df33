#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "engine/scene/content_key.h"
#include "engine/scene/layer.h"

namespace engine {

/// Whether a search also sees inactive objects.
enum class Search { Active, All };

/// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in a scene, which owns its components and its children.
class Object final : public Tracked {
public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer) { layer_ = layer; }
    void SetLayerOfTree(Layer layer);
    /// "Top/Child/This".
    std::string Path() const;
    const std::string& SceneName() const;

    // ---- Life

    /// Its own switch, whatever its parents'.
    bool IsActive() const { return active_; }
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);
    /// At the end of the frame; until then it is still its parent's child. Harmless twice.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed_; }
    /// Lets the whole tree that this object is part of survive scene loads.
    void KeepAcrossScenes();

    // ---- Family

    Ref<Object> Parent() const;
    Ref<Object> Root();
    /// An empty parent moves it to the top of its scene. It becomes the last child.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True for itself too.
    bool IsWithin(Ref<Object> ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Empty when out of range.
    Ref<Object> Child(int index) const;
    /// A copy, so the children may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// Follows "Child/Grandchild" exactly, through inactive objects too.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of this name anywhere below, active or not.
    Ref<Object> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    /// Clamped to the range of siblings.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // ---- Pose. A value that is not finite is refused with a log line.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Scale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position) { SetPositionAndRotation(position, std::nullopt); }
    void SetRotation(Quat rotation) { SetPositionAndRotation(std::nullopt, rotation); }
    /// Either or both, in one change.
    void SetPositionAndRotation(std::optional<Vec3> position, std::optional<Quat> rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    Mat4 LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // ---- Components. Look-ups match base classes and interfaces, include disabled components, and go by the
    //      order of attachment; below an object they go depth first and begin with the object itself.

    /// `prepare` sets its fields before it is created and enabled.
    template <class T, class Prepare>
    Ref<T> Add(Prepare prepare) {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        prepare(*added);
        Awaken(*added);
        return added;
    }

    template <class T>
    Ref<T> Add() {
        return Add<T>([](T&) {});
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = TrackedCast<T>(component.get())) return {match, component->GetLifetime()};
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// `search` applies to the objects below; this object is always looked at.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) {
            if (children_[i]->Matches(search)) found = children_[i]->GetInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, search);
        return found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || parent_ == nullptr ? found : parent_->GetInParent<T>();
    }

    /// Calls the method of this name on every component that has one, disabled ones too. Returns whether any had.
    bool Send(std::string_view method, const Json& argument = {});

    // ---- For the engine's own walks, during which nothing may be added, moved or removed.

    std::span<const std::unique_ptr<Object>> OwnedChildren() const { return children_; }
    std::span<const std::unique_ptr<Component>> OwnedComponents() const { return components_; }
    /// Versions, for what is worked out from the hierarchy and kept until it changes. Each change takes a new value,
    /// greater than all before it.
    ///
    /// Changes whenever, at this object or below it, an object is added, moved, switched on or off or removed, or a
    /// component is added, enabled, disabled or removed; and when switching an object above it switches this one.
    uint64_t SubtreeVersion() const { return subtreeVersion_; }
    /// Changes whenever this object or one above it is moved, switched on or off, or gains, loses, enables or disables
    /// a component; not when only the objects beside or below them change.
    uint64_t LineVersion() const;
    /// The newest version of any object: while it stays, nothing anywhere has changed.
    static uint64_t HierarchyVersion();

private:
    friend class Lifecycle;
    friend class SceneBuilder;
    friend class SceneManager;

    struct Pose {
        Vec3 position{};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    explicit Object(std::string name) : name_(std::move(name)) {}

    /// Gives `where` a new version, and the same to the subtree of each object above it.
    static void NoteHierarchyChange(Object& where);
    /// For each object that a switch turns on or off in the scene: the switched one notes its change itself.
    void NoteSwitchFromAbove();
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void Attach(std::unique_ptr<Component> component);
    void Awaken(Component& component);
    bool Matches(Search search) const { return active_ || search == Search::All; }
    const Pose& WorldPose() const { return poseStale_ ? WorkOutWorldPose() : worldPose_; }
    const Pose& WorkOutWorldPose() const;
    /// Everything below a stale object is stale too, so the walk stops there.
    void InvalidatePose() {
        if (!poseStale_) InvalidateFreshPose();
    }
    void InvalidateFreshPose();

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = TrackedCast<T>(component.get())) found.emplace_back(match, component->GetLifetime());
        }
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Search search) const {
        Collect(found);
        for (const auto& child : children_) {
            if (child->Matches(search)) child->CollectBelow(found, search);
        }
    }

    std::string name_;
    std::string tag_;
    Layer layer_;
    bool active_ = true;
    bool activeInScene_ = false;
    bool doomed_ = false;
    bool retiring_ = false;    ///< Its destruction has begun, and it cannot be activated or moved any more.
    bool isScene_ = false;     ///< A scene is a hidden object whose children are its top-level objects.
    uint64_t ownVersion_ = 0;  ///< Of the last change to this object alone.
    uint64_t subtreeVersion_ = 0;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Pose worldPose_;
    mutable bool poseStale_ = true;
};

/// Builds a template under `parent`, or at the top of the active scene, and runs its create and enable steps.
/// Its pose is the template's own, taken as local. A missing or malformed template is a fault.
Ref<Object> Instantiate(const Template& source, Ref<Object> parent = {});
/// The same at a place in the world, which is set before the create steps run.
Ref<Object> Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<Object> parent = {});

/// `prepare` gets the finished object before any of its steps has run.
Ref<Object> InstantiatePrepared(const Template& source, Ref<Object> parent,
                                const std::function<void(Object&)>& prepare);

/// Returns the new object's component of type T.
template <class T>
Ref<T> Instantiate(const Template& source, Ref<Object> parent = {}) {
    return Instantiate(source, parent)->Get<T>();
}

}  // namespace engine
