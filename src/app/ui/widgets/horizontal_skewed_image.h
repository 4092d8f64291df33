#pragma once

#include "app/common.h"
#include "engine/ui/image.h"

namespace strivix {

/// The line of a skewed image that stays in place. In vertical mode `Top` is the right side and `Bottom` the left.
ENGINE_ENUM(HorizontalSkewAnchorOrigin, Center, Top, Bottom)

/// An image whose left and right edges lean, or in vertical mode its bottom and top ones. It is neither sliced nor
/// filled, and is touched by its upright rectangle. A changed field shows when it is next painted.
class HorizontalSkewedImage : public Image {
public:
    /// Makes it a parallelogram.
    void SetSkew(float skew) { m_LeftHorizontalSkew = m_RightHorizontalSkew = skew; }

    void BuildMesh(UiMesh& mesh, const PaintRequest& request) override;
    void Describe(Description& description) override;

    float m_LeftHorizontalSkew = 0;  ///< Degrees towards +x as the edge rises.
    float m_RightHorizontalSkew = 0;
    bool m_UseSoftEdge = false;  ///< A band inside each leaning edge fades out.
    bool m_MakeVertical = false;
    float m_LeftSoftEdgeThickness = 1;
    float m_RightSoftEdgeThickness = 1;
    bool m_UnskewUV = false;  ///< The edges cut the picture instead of shearing it.
    bool m_ScaleUV = false;
    Vec4 m_UVScaleAndOffset{0, 0, 1, 1};  ///< The offset, then the scale.
    HorizontalSkewAnchorOrigin m_SkewAnchorOrigin = HorizontalSkewAnchorOrigin::Center;

private:
    void AddCorners(UiMesh& mesh, const PaintRequest& request, Vec2 insets, Color color) const;
    Rect GetDrawingDimensions(const PaintRequest& request) const;
    Vec2 GetSideThicknesses(float length) const;
    Vec2 ScaleAndOffsetUV(Vec2 uv, Vec2 size) const;
};

}  // namespace strivix
