#pragma once

#include <vector>

#include "app/common.h"
#include "engine/scene/version_watch.h"

namespace strivix {

/// Gives the labels of one name below it, such as the titles of a row of cards, one size: the largest at which each
/// of them fits on one line, but not below `smallest`, where one that still does not fit takes more lines instead of
/// shrinking on its own. Cards that come and go are found again.
class MatchingTextSize final : public Component {
public:
    void Describe(Description& description) override;

private:
    void OnLateUpdate() override;
    void FindLabels();
    /// Their texts and widths, which decide the size.
    std::string Setting() const;

    struct Member {
        Ref<Label> label;
        float size = 0;  ///< As it was laid out.
    };

    std::string labelName = "Name";
    float smallest = 32;  ///< Canvas units.

    std::vector<Member> members;
    std::string setting;  ///< For which the size was last worked out.
    SubtreeWatch below;
};

}  // namespace strivix
