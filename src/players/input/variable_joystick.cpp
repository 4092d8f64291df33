/*
 * Adds movement, fading and mirroring to the base joystick through its hooks. A grip brings the
 * background under the finger and makes it opaque, a far push drags it along in Dynamic mode, and
 * letting go after the game has started sends it home and begins a fade. Fixed mode skips the grip
 * and release steps. The home position is noted once, in the normal layout, and negated in x for
 * the mirrored side.
 */
#include "players/input/variable_joystick.h"

#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "players/game_play_events.h"

namespace strivix {

namespace {

constexpr float kFadedAlpha = 0.4f;

/// Unlike std::clamp it accepts bounds that cross, as they do on a narrow screen.
float Within(float value, float lower, float upper) {
    // The lower bound is tested first. With bounds of 80 and 60, a value of 50 gives 80 and a
    // value of 90 gives 60.
    return value < lower ? lower : std::min(value, upper);
}

}  // namespace

ENGINE_COMPONENT(VariableJoystick);

void VariableJoystick::Describe(Description& description) {
    Joystick::Describe(description);
    ENGINE_FIELDS(description, joystickType, moveThreshold, fadeTime);
}

void VariableJoystick::OnEnable() {
    NoteHome();
    GamePlayEvents::startGame.Add(this, &VariableJoystick::StartGame);
}

void VariableJoystick::OnDisable() {
    GamePlayEvents::startGame.Remove(this, &VariableJoystick::StartGame);
    Joystick::OnDisable();
}

void VariableJoystick::StartGame() {
    // A held stick isn't faded here, since its release starts the fade.
    if (joystickType == JoystickType::Fixed) return;
    hasGameStarted = true;
    if (!IsPressed()) StartFade();
}

void VariableJoystick::SetMode(JoystickType type) {
    NoteHome();
    joystickType = type;
    if (type == JoystickType::Dynamic) StartFade();
    if (type != JoystickType::Fixed) return;
    Highlight();
    background->SetAnchoredPosition(Home());
}

void VariableJoystick::SetInverted(bool isInverted) {
    const Vec2 corner{isInverted ? 1 : 0, 0};
    const Vec2 position = background->AnchoredPosition();
    NoteHome();
    isJoystickInverted = isInverted;
    const Ref<Widget> area = baseRect();
    const Vec2 areaPosition{isInverted ? -area->Size().x : 0, area->AnchoredPosition().y};
    area->SetAnchors(corner, corner);
    area->SetAnchoredPosition(areaPosition);
    background->SetAnchors(corner, corner);
    background->SetAnchoredPosition({-position.x, position.y});
    LogInfo("fixed pos ({}, {})", Home().x, Home().y);
}

/// Mode and side can be set while the stick is still hidden, so whatever comes first reads the layout.
void VariableJoystick::NoteHome() {
    // Only the first call counts, because later the background may be wherever a finger has taken
    // it. Home() reads the value unchecked, so this must run before it.
    if (!fixedPos) fixedPos = background->AnchoredPosition();
}

Vec2 VariableJoystick::Home() const {
    return {isJoystickInverted ? -fixedPos->x : fixedPos->x, fixedPos->y};
}

void VariableJoystick::OnGrip(Vec2 screenPoint) {
    if (joystickType == JoystickType::Fixed) return;
    const Ref<Widget> area = baseRect();
    // The anchor's place in the area's own coordinates. Subtracting it turns the finger's local
    // point into an anchored position: with the anchor at 800, a finger at 700 gives -100.
    const Vec2 anchor = (background->AnchorMax() - area->Pivot()) * area->Size();
    background->SetAnchoredPosition(area->ScreenToLocal(screenPoint) - anchor);
    Highlight();
}

void VariableJoystick::OnLetGo() {
    if (joystickType == JoystickType::Fixed || !hasGameStarted) return;
    background->SetAnchoredPosition(Home());
    StartFade();
}

void VariableJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold) {
        // Only the excess over the threshold moves the background: a push of 1.5 with a threshold
        // of 1 and a radius of 100 moves it by 50. The base class limits the input to 1
        // afterwards.
        const Vec2 pull = normalised * (magnitude - moveThreshold) * radius;
        background->SetAnchoredPosition(KeptWithinReach(background->AnchoredPosition() + pull));
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}

Vec2 VariableJoystick::KeptWithinReach(Vec2 position) const {
    const Vec2 knob = handle->Size();
    const Vec2 far = baseRect()->Size() - 2.0f * knob;
    // In an 800 by 600 area with a knob of 100, x stays within 100 to 600, or -600 to -200 when
    // mirrored, and y within 200 to 400.
    return {isJoystickInverted ? Within(position.x, -far.x, -2 * knob.x) : Within(position.x, knob.x, far.x),
            Within(position.y, 2 * knob.y, far.y)};
}

void VariableJoystick::Highlight() {
    // A fade left running would overwrite the full alpha on its next frame.
    StopAllRoutines();
    SetBackgroundAlpha(1);
}

void VariableJoystick::StartFade() {
    StopAllRoutines();
    if (IsLive()) StartRoutine(Fade());
}

Routine VariableJoystick::Fade() {
    co_await Seconds(fadeTime);
    // Alpha drops by 1 a second, so the fade itself takes about 0.6 seconds after the wait.
    for (float alpha = 1; alpha >= kFadedAlpha; alpha -= Time::Delta()) {
        SetBackgroundAlpha(alpha);
        co_await NextFrame();
    }
}

void VariableJoystick::SetBackgroundAlpha(float alpha) {
    if (const auto image = background->Self()->Get<Image>()) image->SetAlpha(alpha);
}

}  // namespace strivix
