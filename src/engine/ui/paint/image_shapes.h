#pragma once

#include "engine/ui/ui_mesh.h"

// The geometry of images. Borders are (left, bottom, right, top).
namespace engine::image_shapes {

inline const Rect kWholePicture{{0, 0}, {1, 1}};

/// The largest rectangle of the picture's proportions inside `area`, placed by `pivot`.
Rect FitInside(const Rect& area, Vec2 pictureSize, Vec2 pivot);
/// The part of the picture, as texture coordinates, that covers `area` without distortion.
Rect CoveringPart(const Rect& area, Vec2 pictureSize, Vec2 pivot);

/// The factor, at most `scale`, at which opposite borders still fit side by side. One factor keeps corners round.
float FittingBorderScale(Vec2 size, Vec4 borders, float scale);
void AddSliced(UiMesh& mesh, const Rect& area, Vec2 pictureSize, Vec4 borders, float borderScale, Color color);
void AddTiled(UiMesh& mesh, const Rect& area, Vec2 tileSize, Color color);

/// Keeps the sector around `centre` that starts at `startDegrees` (0 is +x) and sweeps anticlockwise if positive.
void KeepSector(UiMesh& mesh, Vec2 centre, float startDegrees, float sweepDegrees);
/// Adds a fading fringe to the slanted parts of the outline, or to all of it, which would otherwise show steps.
void SoftenEdges(UiMesh& mesh, float width, bool straightOnesToo);
/// Multiplies the colours by a blend from `from` at `start` to `to` at `end`.
void Shade(UiMesh& mesh, Vec2 start, Color from, Vec2 end, Color to);

}  // namespace engine::image_shapes
