/*
 * Keeps the tree of objects, in which parents own their children and children point back. Adopt
 * and Detach make and cut these links; Create, SetParent and the destruction in Lifecycle build on
 * them. Scenes are objects too, at the top of each tree, but Parent, Root and Path hide them.
 * Changes to the tree stamp objects with numbers from one counter. Where a change can affect
 * activity, MarkActivity and then Refresh follow, so that components get their steps.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

// Shared by all objects, so a larger stamp is a later change wherever it was made.
uint64_t lastVersion = 0;

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& home = parent ? *parent : SceneManager::Get().ActiveScene();
    Object& object = home.Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    object.layer_ = home.layer_;
    // Copied directly, as a new object has no components that would be owed a step.
    object.activeInScene_ = home.activeInScene_;
    return &object;
}

Object::~Object() = default;

uint64_t Object::HierarchyVersion() {
    return lastVersion;
}

// Covers this object and those above it; changes to siblings or children do not show here.
uint64_t Object::LineVersion() const {
    uint64_t newest = ownVersion_;
    for (const Object* above = parent_; above != nullptr; above = above->parent_) {
        newest = std::max(newest, above->ownVersion_);
    }
    return newest;
}

void Object::NoteHierarchyChange(Object& where) {
    where.ownVersion_ = ++lastVersion;
    // With the counter at 7, a change to a grandchild sets its own version to 8, and the subtree
    // version of it and everything above it to 8. Siblings keep theirs.
    for (Object* each = &where; each != nullptr; each = each->parent_) each->subtreeVersion_ = lastVersion;
}

void Object::NoteSwitchFromAbove() {
    // Does not climb to the ancestors; Lifecycle::MarkActivity does that once, after the whole
    // tree is marked.
    ownVersion_ = subtreeVersion_ = ++lastVersion;
}

void Object::SetLayerOfTree(Layer layer) {
    layer_ = layer;
    for (const auto& child : children_) child->SetLayerOfTree(layer);
}

std::string Object::Path() const {
    // Parent() is null right below a scene, so the path starts with the root object's name, not
    // the scene's.
    return Parent() ? parent_->Path() + "/" + name_ : name_;
}

const std::string& Object::SceneName() const {
    return parent_ != nullptr ? parent_->SceneName() : name_;
}

void Object::SetActive(bool active) {
    if (active == active_ || retiring_) return;
    active_ = active;
    Lifecycle::Get().Refresh(Lifecycle::MarkActivity(*this));
}

void Object::Destroy() {
    // Queued once however often it is called. The object stays in the tree until the Destruction
    // phase, which also lets DestroyChildren loop over the live list.
    if (!std::exchange(doomed_, true)) Lifecycle::Get().Doom(*this);
}

void Object::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

void Object::KeepAcrossScenes() {
    // The whole tree moves, since an object belongs to the scene of its root.
    Object& root = *Root();
    Object& persistent = SceneManager::Get().PersistentScene();
    if (root.parent_ != &persistent) root.SetParent(&persistent);
}

Ref<Object> Object::Parent() const {
    return parent_ != nullptr && !parent_->isScene_ ? parent_ : nullptr;
}

Ref<Object> Object::Root() {
    return Parent() ? parent_->Root() : this;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    // A null parent means the top level of the present scene.
    Object* home = parent ? parent.Pointer() : Root()->parent_;
    if (home == parent_ || retiring_) return;
    // IsWithin counts the object itself, so this refuses both itself and its descendants, which
    // would close a loop of owners.
    if (home->IsWithin(this)) return LogError("{} cannot become a child of {}", Path(), home->Path());

    // Must be read while the old parents are still linked.
    const Pose pose = WorldPose();
    home->Adopt(Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(pose.position);
        SetRotation(pose.rotation);
        // A world scale of 2 under a home of scale 4 becomes a local 0.5. A zero in the home's
        // scale makes the quotient infinite or NaN, and the local scale is then left alone.
        if (const Vec3 scale = pose.scale / home->Scale(); IsFinite(scale)) SetLocalScale(scale);
    }
    Lifecycle::Get().Refresh(Lifecycle::MarkActivity(*this));
}

bool Object::IsWithin(Ref<Object> ancestor) const {
    const Object* const wanted = ancestor.Pointer();
    for (const Object* each = this; each != nullptr; each = each->parent_) {
        if (each == wanted) return true;
    }
    return false;
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

// A copy, so the caller may change the tree while looping over it.
std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const std::string_view name = path.substr(0, path.find('/'));
    for (const auto& child : children_) {
        if (child->name_ != name) continue;
        if (name.size() == path.size()) return child.get();
        // Several children may share a name. For "Panel/Play", a first "Panel" without "Play" does
        // not end the search; the next "Panel" is tried.
        if (const Ref<Object> found = child->FindChild(path.substr(name.size() + 1))) return found;
    }
    return {};
}

// Searches depth first, so a match deep below the first child comes before a second child of that
// name.
Ref<Object> Object::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (const Ref<Object> found = child->FindDescendant(name)) return found;
    }
    return {};
}

// Needs a parent, so it must not be called on a scene.
int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    // Rotating shifts the siblings between and keeps their order. Of A B C D, moving A to 2 gives
    // B C A D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    NoteHierarchyChange(*this);
}

bool Object::Send(std::string_view method, const Json& argument) {
    bool received = false;
    for (const Ref<Component>& component : GetAll<Component>()) {
        // Described afresh for each call, so the bound component pointers are used only while this
        // component is at hand.
        Description description;
        component->Describe(description);
        const Description::Method* call = description.FindMethod(method);
        if (call == nullptr) continue;
        // Set before the call: a method that throws still counts as received.
        received = true;
        Guarded(method, [&] { (*call)(argument); });
    }
    return received;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    child->InvalidatePose();
    Object& adopted = *children_.emplace_back(std::move(child));
    NoteHierarchyChange(adopted);
    return adopted;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + SiblingIndex();
    // Comes before the link is cut, as the stamp reaches the old ancestors through parent_.
    NoteHierarchyChange(*this);
    // Ownership is taken out first; otherwise the erase would destroy the object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

// Runs no step of the component; its create and enable steps wait for Awaken or another Refresh.
void Object::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
    NoteHierarchyChange(*this);
}

void Object::Awaken(Component& component) {
    Lifecycle::Get().Refresh(component);
}

}  // namespace engine
