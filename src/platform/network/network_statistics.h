#pragma once

#include "engine/scene/object.h"

namespace engine {
class Label;
}

namespace strivix::platform {

class NetworkRunner;

/// The networking layer's own diagnostic view: a panel that shows a runner's session as it goes, frame by frame. It
/// goes on the runner's object, and its panel goes with it.
class NetworkStatistics final : public engine::Component {
public:
    /// Makes the panel from `panel`, whose first label takes the figures, at the top of the scene.
    void SetUpPanel(const engine::Template& panel);
    /// What the panel shows.
    std::string Text() const;

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    engine::Ref<engine::Object> panel_;
    engine::Ref<engine::Label> text_;
};

}  // namespace strivix::platform
