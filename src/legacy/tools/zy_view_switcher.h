#pragma once

#include <vector>

#include "app/common.h"
#include "legacy/zy/zy_view.h"

namespace strivix {

/// Shows a developer the view framework at work: every few seconds the scene's view manager switches to the next of
/// the views, combining the two transitions in each of the three ways in turn.
class ZyViewSwitcher final : public Component {
public:
    void Describe(Description& description) override;
    /// To the next view, at once; also bound to a button.
    void SwitchToNext();

    std::vector<Ref<ZyView>> views;
    float seconds = 2;

private:
    void OnStart() override;

    size_t next = 0;
    int switches = 0;
};

}  // namespace strivix
