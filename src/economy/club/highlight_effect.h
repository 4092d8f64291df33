#pragma once

#include "app/common.h"

namespace strivix {

/// An outline round the model on its object.
class HighlightEffect : public Component {
public:
    void SetHighlighted(bool on);
    /// Brings parts that were put on since into line.
    void Refresh();

    void Describe(Description& description) override;

private:
    Color color = kWhite;
    float width = 0.02f;  ///< World units.
    bool highlighted = false;
};

}  // namespace strivix
