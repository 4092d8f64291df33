#pragma once

#include "app/common.h"

namespace strivix {
class AIBehaviourV3;
class PlayerControllerV3;
}  // namespace strivix

namespace strivix::GeneralUtilities {

/// The character that the user steers (of those live, the first enabled), or the computer's first enabled one; empty
/// when there is none.
Ref<PlayerControllerV3> getActivePlayer();
Ref<AIBehaviourV3> getActiveOpponent();

template <class T>
Ref<T> FirstEnabled(const std::vector<Ref<T>>& components) {
    const auto found = std::ranges::find_if(components, [](const Ref<T>& component) { return component->IsEnabled(); });
    return found == components.end() ? nullptr : *found;
}

/// The first enabled T on the object itself.
template <class T>
Ref<T> getActiveComponent(Ref<Object> p) {
    return FirstEnabled(p->GetAll<T>());
}

/// A new child that carries a T. Without a name it is called after the class.
template <class T>
Ref<T> AddChildObject(Ref<Object> parent, std::string objectName = {}) {
    return Object::Create(objectName, parent)->Add<T>([&](T& component) {
        if (objectName.empty()) component.Self()->SetName(component.TypeName());
    });
}

/// The T of each direct child that has one. Nothing, rather than an empty list, for an object without children.
template <class T>
std::optional<std::vector<Ref<T>>> GetComponentsInFirstDepth(Ref<Object> gameObject) {
    if (gameObject->ChildCount() == 0) return std::nullopt;
    std::vector<Ref<T>> found;
    for (const Ref<Object>& child : gameObject->Children()) {
        if (const Ref<T> component = child->Get<T>()) found.push_back(component);
    }
    return found;
}

void AddCanvasGroupToItem(Ref<Widget> item);
/// Lays a layout group out at once, and with it the size fitters on and below its object.
void FixAdaptiveLayout(Ref<Component> group);
/// Where the first widget's pivot lies in the second one's space.
Vec2 GetLocalRectPositionOfTransform(Ref<Widget> rectTransform, Ref<Widget> localSpaceRect);

/// Drops pitch and roll, so that an avatar turned by it stays upright. It does not renormalise.
void FixAvatarUpQuaternions(Quat& quaternion);
bool ContainsParam(Ref<Animator> animator, std::string_view parameterName);

}  // namespace strivix::GeneralUtilities
