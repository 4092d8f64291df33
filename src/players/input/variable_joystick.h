#pragma once

#include "players/input/joystick.h"
#include "players/input/joystick_type.h"

namespace strivix {

/// The match's joystick: it can come to the finger, fades while it is idle, and can change sides.
class VariableJoystick final : public Joystick {
public:
    void SetMode(JoystickType type);
    JoystickType GetJoystickType() const { return joystickType; }
    /// Every call mirrors the background, so calls must alternate.
    void SetInverted(bool isInverted);
    bool mirrorJoystick() const { return isJoystickInverted; }

    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float magnitude) { moveThreshold = std::abs(magnitude); }

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGrip(Vec2 screenPoint) override;
    void OnLetGo() override;
    void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

    void StartGame();
    void NoteHome();
    Vec2 Home() const;
    Vec2 KeptWithinReach(Vec2 position) const;
    void Highlight();
    void StartFade();
    Routine Fade();
    void SetBackgroundAlpha(float alpha);

    JoystickType joystickType = JoystickType::Fixed;
    float moveThreshold = 1;       ///< The push beyond which a dynamic stick drags its background along.
    float fadeTime = 2;            ///< Idle seconds before it fades.
    std::optional<Vec2> fixedPos;  ///< The background's home in the normal layout.
    bool hasGameStarted = false;
    bool isJoystickInverted = false;
};

}  // namespace strivix
