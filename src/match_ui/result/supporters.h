#pragma once

#include "app/common.h"

namespace strivix {

/// The people round the pitch: they cheer through the match, and hang their heads once a loss or a draw is staged.
class Supporters final : public Component {
public:
    /// Shows the cheering crowd after a win, and the glum one otherwise.
    void React(bool won);

    void Describe(Description& description) override;

private:
    void OnCreate() override;

    Ref<Object> cheering;
    Ref<Object> glum;
};

}  // namespace strivix
