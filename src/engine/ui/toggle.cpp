/*
 * Switches single toggles and keeps a group of them to one choice. Clicks and both setters go
 * through Change, which applies the group's rules; Switch then stores the state, updates the
 * visuals and raises the event. A group keeps a list of the toggles that have joined, and asks
 * each for its current Group before counting it as a member.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/scene/description.h"
#include "engine/ui/graphic.h"

namespace engine {

ENGINE_COMPONENT(Toggle);
ENGINE_COMPONENT(ToggleGroup);

void Toggle::Describe(Description& description) {
    Control::Describe(description);
    ENGINE_FIELDS(description, on_, group_, whenOn_, whenOff_, tinted_, onColor_, offColor_, onValueChanged);
}

void Toggle::OnCreate() {
    Show();
}

void Toggle::OnEnable() {
    JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent& pointer) {
    if (IsUsable()) SetOn(!on_);
}

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnQuietly(bool on) {
    Change(on, false);
}

Ref<ToggleGroup> Toggle::Group() const {
    // A disabled group counts as none, and a disabled group_ does not fall back to one further up.
    const Ref<ToggleGroup> group = group_ ? group_ : Self()->GetInParent<ToggleGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    group_ = group;
    JoinGroup();
}

void Toggle::JoinGroup() {
    const Ref<ToggleGroup> group = Group();
    if (!group) return;
    group->Join(this);
    // A toggle that comes in already on wins over the one that was on before.
    if (on_ && IsLive()) group->SwitchOffOthers(this, true);
}

void Toggle::Change(bool on, bool announce) {
    if (on == on_) return;
    const Ref<ToggleGroup> group = Group();
    // Clicking the chosen toggle of such a group changes nothing. SwitchOffOthers calls Switch
    // directly, so this rule does not stop it.
    if (group && !on && IsLive() && !group->AllowsAllOff()) return;
    if (group && on) {
        group->Join(this);
        on_ = true;  // Already, for the old one's listeners to see.
        group->SwitchOffOthers(this, announce);
    }
    Switch(on, announce);
}

void Toggle::Switch(bool on, bool announce) {
    on_ = on;
    Show();
    if (announce) onValueChanged.Raise(on);
}

void Toggle::Paint(Color color) {
    onColor_ = offColor_ = color;
    if (const Ref<Graphic> mark = whenOn_ ? whenOn_->Get<Graphic>() : nullptr) mark->SetColor(color);
    Show();
}

void Toggle::Show() {
    if (whenOn_) whenOn_->SetActive(on_);
    if (whenOff_) whenOff_->SetActive(!on_);
    if (tinted_) tinted_->SetColor(on_ ? onColor_ : offColor_);
}

void ToggleGroup::Describe(Description& description) {
    ENGINE_FIELDS(description, allowAllOff_);
}

Ref<Toggle> ToggleGroup::Current() const {
    const std::vector<Ref<Toggle>> members = Members();
    const auto current = std::ranges::find_if(members, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return current == members.end() ? nullptr : *current;
}

void ToggleGroup::SetAllOff() {
    SwitchOffOthers(nullptr, true);
}

void ToggleGroup::Join(Ref<Toggle> toggle) {
    std::erase(joined_, nullptr);
    if (std::ranges::find(joined_, toggle) == joined_.end()) joined_.push_back(toggle);
}

std::vector<Ref<Toggle>> ToggleGroup::Members() const {
    std::vector<Ref<Toggle>> members = joined_;
    // A toggle that has moved to another group stays in joined_ and is left out here, so there is
    // no leaving step. A disabled group has no members, since Group gives null for it.
    std::erase_if(members, [this](const Ref<Toggle>& toggle) { return !toggle || toggle->Group() != this; });
    return members;
}

void ToggleGroup::SwitchOffOthers(const Toggle* kept, bool announce) {
    // Members gives a copy, so a listener may add to joined_ during the loop. Each toggle is
    // checked again because an earlier listener may have changed it.
    for (const Ref<Toggle>& toggle : Members()) {
        if (toggle && toggle != kept && toggle->IsOn()) toggle->Switch(false, announce);
    }
}

}  // namespace engine
