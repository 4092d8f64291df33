#pragma once

#include "app/common.h"

namespace strivix {

/// Scales a strip that spans its parent's width so that, on a screen taller than it was laid out for, it takes up the
/// height that the strip's neighbours leave: never below 1 and never above `maxScale`. Its width shrinks by the same
/// scale, so that it still spans the parent exactly and nothing at its ends is pushed off the screen.
class FillHeight : public Component {
public:
    void Describe(Description& description) override;

private:
    void OnLateUpdate() override;

    float height = 0;    ///< Canvas units, as laid out.
    float reserved = 0;  ///< Of the parent's height, kept for what lies above and below.
    float maxScale = 1.25f;
};

}  // namespace strivix
