#pragma once

#include "app/common.h"

namespace strivix {

/// Pinch and wheel zoom for the sideways scroll view on its object. Scrolling is off during a zoom; afterwards the
/// view is narrowed so that, scaled, it covers the width that it began with.
class ZoomController : public Component {
public:
    void SetZoom(bool status) { isInitialized = status; }
    bool IsReady() const { return isReady; }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Routine InitializeOnceLaidOut();
    void ZoomBy(float change);
    void FitBounds();

    float minZoom = 1;
    float maxZoom = 3;
    float zoomSmoothness = 10;        ///< The rate, a second, at which the scale nears the one asked for.
    float scrollCooldownTime = 0.2f;  ///< Seconds of rest before the bounds are fitted.

    Ref<Widget> rectTransform;
    Ref<ScrollView> scrollRect;
    bool isReady = false;
    bool isInitialized = false;
    bool adjustBounds = false;
    float currentScale = 1;       ///< The one asked for.
    Vec3 targetScale{1};          ///< The one that the object approaches.
    float mWidth = 0;             ///< Unzoomed.
    float currScrollEndTime = 0;  ///< The game time of the last zoom input.
};

}  // namespace strivix
