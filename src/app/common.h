/*
 * Gathers the engine's common headers and opens namespace engine inside strivix, so that game code
 * can write Ref or Button without a qualifier.
 */
#pragma once

// What nearly every file of the game needs of the engine.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/json/record.h"
#include "engine/scene/component.h"
#include "engine/scene/content_key.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

// Declared by name only, which is enough for pointers and references in headers; a file that calls
// a member must include that class's own header.
class Animator;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class CapsuleCollider;
class Collider;
class Graphic;
class Image;
class Label;
class MeshRenderer;
class Model;
class NavAgent;
class NavObstacle;
class ParticleEmitter;
class RigidBody;
class ScrollView;
class Slider;
class SphereCollider;
class TextField;
class Toggle;
class ToggleGroup;
class Widget;

}  // namespace engine

namespace strivix {

using namespace engine;

}  // namespace strivix
