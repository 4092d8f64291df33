#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger during one frame. Positions are pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  ///< Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// One step of typing into a text field.
struct TextEdit {
    enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, Submit };

    Kind kind = Kind::Insert;
    std::string text;
};

/// What the player is doing this frame. The program that owns the window feeds it; what is fed shows in the next
/// frame. A finger changes phase once a frame, so even the quickest tap is seen going down and then up.
class Input final : public System {
public:
    static Input& Get() { return World::Use<Input>(); }

    std::span<const Touch> Touches() const { return touches_; }
    /// Whatever it landed on.
    bool PointerWentDown() const;
    /// Where the first finger is, or last was.
    Vec2 PointerPosition() const { return pointerPosition_; }
    /// Notches of the wheel this frame; positive is away from the player.
    float Wheel() const { return wheel_; }
    /// Where the mouse was when the wheel last turned.
    Vec2 WheelPosition() const { return wheelPosition_; }
    std::span<const TextEdit> TextEdits() const { return textEdits_; }

    /// Keys go by their printed names: "A", "1", "Space", "Left Shift", "Up". Only a developer's reach the game.
    bool KeyHeld(std::string_view key) const;
    bool KeyWentDown(std::string_view key) const;
    bool KeyWentUp(std::string_view key) const;
    /// Whether any key went down or up this frame.
    bool AnyKeyChanged() const { return !keyChanges_.empty(); }
    /// -1 to 1. "Horizontal" is worked by Left and Right or A and D, "Vertical" by Down and Up or S and W; any other
    /// name reads 0.
    float Axis(std::string_view name) const;

    /// A text field asks for the system's text entry while it is being edited.
    void SetWantsText(bool wanted) { wantsText_ = wanted; }
    bool WantsText() const { return wantsText_; }

    void FeedTouch(int finger, TouchPhase phase, Vec2 position);
    void FeedWheel(float notches, Vec2 position);
    void FeedText(TextEdit edit) { nextTextEdits_.push_back(std::move(edit)); }
    void FeedKey(std::string key, bool down);
    /// Cancels every finger and releases every key, as when the window loses focus.
    void ReleaseAll();

    void Run(Phase phase) override;

private:
    struct KeyChange {
        std::string key;
        bool down;
    };

    void AdvanceTouches();
    bool Apply(const Touch& change);
    void AdvanceKeys();
    bool KeyChanged(std::string_view key, bool down) const;

    std::vector<Touch> touches_;
    std::vector<Touch> nextTouches_;
    Vec2 pointerPosition_{};
    float wheel_ = 0;
    float nextWheel_ = 0;
    Vec2 wheelPosition_{};
    std::vector<TextEdit> textEdits_;
    std::vector<TextEdit> nextTextEdits_;
    std::vector<std::string> heldKeys_;
    std::vector<KeyChange> keyChanges_;
    std::vector<KeyChange> nextKeyChanges_;
    bool wantsText_ = false;
};

}  // namespace engine
