/*
 * Checks in each late update whether the objects below, or the texts and widths of the labels,
 * have changed, and works out a new shared size only then. Each pass starts from the sizes
 * recorded when the labels were found, not from the sizes it last set, so repeated passes do not
 * shrink the text further.
 */
#include "app/ui/widgets/matching_text_size.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/description.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace strivix {

ENGINE_COMPONENT(MatchingTextSize);

void MatchingTextSize::Describe(Description& description) {
    ENGINE_FIELDS(description, labelName, smallest);
}

void MatchingTextSize::FindLabels() {
    std::vector<Member> found;
    for (const Ref<Label>& label : Self()->GetAllInChildren<Label>()) {
        if (label->Self()->Name() != labelName) continue;
        // A label already known keeps its recorded size, since its font size by now is the shared
        // one set below.
        const auto known = std::ranges::find(members, label, &Member::label);
        found.push_back({label, known != members.end() ? known->size : label->FontSize()});
    }
    members = std::move(found);
    below.Keep(*Self());
}

std::string MatchingTextSize::Setting() const {
    std::string each;
    for (const Member& member : members) {
        each += fmt::format("{}\n{}\n", member.label->Text(), member.label->GetWidget()->Size().x);
    }
    return each;
}

void MatchingTextSize::OnLateUpdate() {
    if (below.Changed(*Self())) FindLabels();
    std::string now = Setting();
    if (now == setting || members.empty()) return;
    setting = std::move(now);

    float shared = std::numeric_limits<float>::max();
    for (const Member& member : members) {
        // The recorded size is put back first, because the preferred width is measured at the
        // current font size.
        member.label->SetFontSize(member.size);
        const float width = member.label->GetWidget()->Size().x, needed = member.label->PreferredSize().x;
        // A label of size 40 that needs 500 in a width of 400 allows 40 * 400 / 500 = 32.
        shared = std::min(shared, needed > width ? member.size * width / needed : member.size);
    }
    shared = std::max(shared, smallest);
    for (const Member& member : members) {
        // No label grows: one laid out at 28 stays at 28 even when `smallest` lifts the shared
        // size to 32.
        member.label->SetFontSize(std::min(shared, member.size));
        member.label->SetSmallestSize(std::min(shared, member.size));
    }
}

}  // namespace strivix
