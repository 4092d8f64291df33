#pragma once

#include <vector>

#include "engine/scene/scene_event.h"
#include "engine/ui/control.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// A check box, a switch, or one of a group's choices.
class Toggle : public Control {
public:
    /// On a real change only, whether a finger or the game made it.
    SceneEvent<bool> onValueChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    /// Raises no event, here or in the rest of its group.
    void SetOnQuietly(bool on);
    /// What shows that it is on, and what takes its on and off colours; either may be missing.
    Ref<Object> CheckMark() const { return whenOn_; }
    Ref<Graphic> TargetGraphic() const { return tinted_; }
    /// Gives its on and off colours, and the check mark, the one colour `color`: to grey out one that is fixed.
    void Paint(Color color);
    /// The group that it was given, or else the nearest above it.
    Ref<ToggleGroup> Group() const;
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& pointer) override;
    void Describe(Description& description) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    friend class ToggleGroup;

    void Change(bool on, bool announce);
    void Switch(bool on, bool announce);
    void JoinGroup();
    void Show();

    bool on_ = false;
    Ref<ToggleGroup> group_;
    Ref<Object> whenOn_;   ///< Active while it is on.
    Ref<Object> whenOff_;  ///< Active while it is off.
    Ref<Graphic> tinted_;  ///< Takes one of the two colours.
    Color onColor_;
    Color offColor_;
};

/// Keeps at most one of its toggles on. The old one's event comes before the new one's.
class ToggleGroup final : public Component {
public:
    bool AllowsAllOff() const { return allowAllOff_; }
    void SetAllowAllOff(bool allow) { allowAllOff_ = allow; }
    /// The one that is on, if any.
    Ref<Toggle> Current() const;
    /// Whether or not all-off is allowed.
    void SetAllOff();

    void Describe(Description& description) override;

private:
    friend class Toggle;

    void Join(Ref<Toggle> toggle);
    std::vector<Ref<Toggle>> Members() const;
    void SwitchOffOthers(const Toggle* kept, bool announce);

    bool allowAllOff_ = false;
    std::vector<Ref<Toggle>> joined_;
};

}  // namespace engine
