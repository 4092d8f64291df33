#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class Control;
class Graphic;
class LayoutGroup;
class LayoutItem;
class Mask;
class Object;
class SizeFitter;
class Widget;

/// An active object's enabled UI components, sorted out once so that the passes over the tree need no look-ups.
/// Void as soon as the version of its object's tree changes.
struct UiNode {
    /// Gives a widget to every object that lacks one.
    static UiNode Build(Object& object);
    /// The same, keeping as they are the nodes of `old` whose objects have not changed at or below them since.
    static UiNode Build(Object& object, UiNode&& old);

    /// The widget's rectangle as the last layout left it.
    const Rect& Area() const;

    Object* object = nullptr;
    Widget* widget = nullptr;
    const Canvas* canvas = nullptr;  ///< Disabled too, since that hides the tree.
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const Control* control = nullptr;
    const LayoutGroup* layout = nullptr;
    const LayoutItem* item = nullptr;
    const SizeFitter* fitter = nullptr;
    std::vector<Graphic*> graphics;
    bool hasAnyGraphic = false;  ///< Disabled ones count.
    bool listens = false;        ///< To pointers or drags.
    bool hasListener = false;    ///< Of either kind, disabled ones too, as its graphics ask.
    std::vector<UiNode> children;
    uint64_t builtAt = 0;  ///< The version of its object's subtree once it was built.

private:
    void Note(Component& component);
};

}  // namespace engine
