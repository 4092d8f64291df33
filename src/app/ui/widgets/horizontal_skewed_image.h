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

    // Like the fields, these take effect at the next painting.
    HorizontalSkewAnchorOrigin SkewAnchorOrigin() const { return m_SkewAnchorOrigin; }
    void SetSkewAnchorOrigin(HorizontalSkewAnchorOrigin origin) { m_SkewAnchorOrigin = origin; }
    bool UnskewUV() const { return m_UnskewUV; }
    void SetUnskewUV(bool unskew) { m_UnskewUV = unskew; }
    bool ScaleUV() const { return m_ScaleUV; }
    void SetScaleUV(bool scale) { m_ScaleUV = scale; }
    Vec4 UVScaleAndOffset() const { return m_UVScaleAndOffset; }
    void SetUVScaleAndOffset(Vec4 scaleAndOffset) { m_UVScaleAndOffset = scaleAndOffset; }
    float LeftHorizontalSkew() const { return m_LeftHorizontalSkew; }
    void SetLeftHorizontalSkew(float skew) { m_LeftHorizontalSkew = skew; }
    float RightHorizontalSkew() const { return m_RightHorizontalSkew; }
    void SetRightHorizontalSkew(float skew) { m_RightHorizontalSkew = skew; }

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
    Rect GetDrawingDimensions(const PaintRequest& request, bool shouldPreserveAspect) const;
    Vec2 GetSideThicknesses(float length) const;
    /// The multipliers repeat a tiled picture.
    Vec2 ScaleAndOffsetUV(Vec2 uv, float uvWidthMultiplier, float uvHeightMultiplier) const;
};

}  // namespace strivix
