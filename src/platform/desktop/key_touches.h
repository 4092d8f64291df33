#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace strivix::platform {

/// Marks an on-screen control that a key presses. Of several with one key, the first enabled that a touch would reach
/// is used; a key held while none can be reached presses one as soon as it can, once for each press.
class KeyButton final : public engine::Component {
public:
    void Describe(engine::Description& description) override;

    std::string key;  ///< "Space", "X", "Left Shift", "C" or "Escape".
    /// The control acts for as long as it is held, as the match's action buttons do, and the key holds it as a finger
    /// would. Any other the key taps as it goes down, so that a fade that comes before the key is let go, as at a
    /// restart after a goal, cannot take the press from it.
    bool held = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Marks where a thumb lands on the stick that the arrow keys push.
class KeyStick final : public engine::Component {
public:
    void Describe(engine::Description& description) override;

    float reach = 160;  ///< How far a full push drags it, in canvas units.

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Turns keys into fingers on the on-screen controls, since a mouse cannot steer and shoot at once.
/// The game sees only touches.
class KeyTouches final : public engine::System {
public:
    static KeyTouches& Get() { return engine::World::Use<KeyTouches>(); }

    void SetKey(std::string_view key, bool down);
    /// Pushes the stick as no arrow key could; `push` is at most 1 long, and zero lets go.
    void SetStick(engine::Vec2 push) { push_ = push; }
    /// Whether pressing the key now would land on a control.
    static bool CanPress(std::string_view key);
    void ReleaseAll();

    void Run(engine::Phase phase) override;

private:
    struct Finger {
        int id;
        engine::Vec2 position;
        engine::Ref<KeyButton> button;  ///< The control that it pressed, if it is a key's.
    };

    engine::Vec2 ArrowPush() const;
    void Press(std::string_view key);
    void Release(std::string_view key);
    void WorkButtons();
    void WorkStick();
    void GripStick();
    Finger PutDown(engine::Vec2 position);
    void PressOn(const std::string& key, engine::Ref<KeyButton> button);

    std::set<std::string, std::less<>> heldKeys_;
    std::map<std::string, Finger, std::less<>> buttonFingers_;
    std::set<std::string, std::less<>>
        liftedKeys_;  ///< Held keys whose finger has lifted or tapped, till pressed again.
    engine::Vec2 push_{};
    engine::Ref<KeyStick> stick_;
    std::optional<Finger> stickFinger_;  ///< Its position is where it landed.
    int fingersUsed_ = 0;
};

}  // namespace strivix::platform
