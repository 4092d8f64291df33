"""White primitives. Boxes and round solids are centred; cylinders and cones stand on y = 0."""

import numpy as np

from . import rotation
from .mesh import Mesh, merge
from .rotation import normalized


def grid(points, closed=False):
    """A smooth sheet through a (rows, columns, 3) array; `closed` joins last column to first.

    It faces along cross(next column, next row).
    """
    points = np.asarray(points, float)
    index = np.arange(points.shape[0] * points.shape[1]).reshape(points.shape[:2])
    if closed:
        index = np.c_[index, index[:, 0]]
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    return Mesh.of(points, np.stack([a, b, c, a, c, d], axis=-1))


def lathe(profile, segments=12):
    """(radius, y) points, bottom to top, turned about y. A radius of 0 closes an end."""
    radius, height = np.asarray(profile, float).T[:, :, None]
    angle = np.arange(segments) * 2 * np.pi / segments
    columns = np.broadcast_arrays(radius * np.sin(angle), height, radius * np.cos(angle))
    return grid(np.stack(columns, axis=-1), closed=True)


def ellipsoid(radii, segments=12, rings=8):
    """`radii` is one number or three."""
    angle = np.linspace(0, np.pi, rings + 1)
    ball = lathe(np.c_[np.sin(angle), -np.cos(angle)], segments)
    return ball.scaled(*np.broadcast_to(radii, 3))


def cylinder(radius, height, segments=12, top_radius=None):
    top = radius if top_radius is None else top_radius
    corners = [(0, 0), (radius, 0), (top, height), (0, height)]
    return merge(lathe(pair, segments) for pair in zip(corners, corners[1:]) if pair[0] != pair[1])


def cone(radius, height, segments=12):
    return cylinder(radius, height, segments, top_radius=0)


def torus(radius, thickness, segments=16, sides=6):
    """Lying flat; `thickness` is the radius of its cross-section."""
    angle = np.linspace(0, 2 * np.pi, sides + 1)
    return lathe(np.c_[radius + thickness * np.cos(angle), thickness * np.sin(angle)], segments)


def box(size):
    x, y, z = np.asarray(size) / 2
    return extrusion([(-x, -y), (x, -y), (x, y), (-x, y)], 2 * z)


def rounded_box(size, radius, steps=1):
    """Each edge is a quarter circle of `steps` faces: 1 costs 44 triangles, 2 costs 108."""
    core = np.maximum(np.asarray(size) / 2 - radius, 0)
    quarter = np.linspace(0, np.pi / 2, steps + 1)
    yaw = np.concatenate([quarter + turn * np.pi / 2 for turn in range(4)])
    pitch = np.r_[quarter - np.pi / 2, quarter][:, None]
    normals = np.stack(np.broadcast_arrays(
        np.cos(pitch) * np.sin(yaw), np.sin(pitch), np.cos(pitch) * np.cos(yaw)), axis=-1)
    octants = np.stack(np.broadcast_arrays(
        np.repeat((1, 1, -1, -1), steps + 1), np.repeat((-1, 1), steps + 1)[:, None],
        np.repeat((1, -1, -1, 1), steps + 1)), axis=-1)
    points = octants * core + normals * radius
    lids = [Mesh.of(points[row, ::steps + 1][::order], (0, 1, 2, 0, 2, 3))
            for row, order in ((0, -1), (-1, 1))]
    solid = merge(grid(points, closed=True), *lids)
    outward = normalized(solid.positions - np.clip(solid.positions, -core, core))
    return Mesh(solid.positions, outward, solid.colors, solid.weights, solid.triangles)


def tube(path, radii, segments=8, capped=True):
    """A smooth pipe through 3D points, with one radius or one for each point."""
    path = np.asarray(path, float)
    tangents = normalized(np.gradient(path, axis=0))
    angle = (np.arange(segments) * 2 * np.pi / segments)[:, None]
    across = rotation.perpendicular(tangents[0])
    rows = []
    for point, tangent, radius in zip(path, tangents, np.broadcast_to(radii, len(path))):
        across = normalized(across - tangent * (across @ tangent))
        rows.append(point + radius * (across * np.cos(angle)
                                      + np.cross(tangent, across) * np.sin(angle)))
    if capped:
        rows = [np.tile(path[0], (segments, 1)), *rows, np.tile(path[-1], (segments, 1))]
    return grid(rows, closed=True)


def plane(width, depth):
    """On the ground, facing up."""
    x, z = width / 2, depth / 2
    return polygon([(-x, -z), (x, -z), (x, z), (-x, z)]).rotated(x=-90)


def polygon(outline):
    """A simple (x, y) outline, convex or not, facing +z."""
    outline = _counter_clockwise(outline)
    return Mesh.of(np.c_[outline, np.zeros(len(outline))], _clip_ears(outline))


def extrusion(outline, depth, smooth=False):
    """A simple (x, y) outline made solid, from -depth / 2 to depth / 2 in z."""
    outline = _counter_clockwise(outline)
    face = polygon(outline)
    rims = [np.c_[outline, np.full(len(outline), z)] for z in (-depth / 2, depth / 2)]
    wall = grid(rims, closed=True)
    return merge(face.moved(z=depth / 2), face.inside_out().moved(z=-depth / 2),
                 wall if smooth else wall.flat())


def oval_outline(radius_x, radius_y, count=12):
    angle = np.arange(count) * 2 * np.pi / count
    return np.c_[radius_x * np.sin(angle), radius_y * np.cos(angle)]


def star_outline(outer, inner, points=5):
    return oval_outline(1, 1, 2 * points) * np.tile((outer, inner), points)[:, None]


def _cross(first, second):
    return first[..., 0] * second[..., 1] - first[..., 1] * second[..., 0]


def _counter_clockwise(outline):
    outline = np.asarray(outline, float)
    return outline if _cross(outline, np.roll(outline, -1, axis=0)).sum() > 0 else outline[::-1]


def _clip_ears(outline):
    remaining, triangles = list(range(len(outline))), []
    while len(remaining) > 3:
        corners = zip(np.roll(remaining, 1), remaining, np.roll(remaining, -1))
        ear = next((corner for corner in corners if _is_ear(outline, corner, remaining)), None)
        if ear is None:
            raise ValueError("the outline crosses itself")
        triangles.append(ear)
        remaining.remove(ear[1])
    return triangles + [remaining]


def _is_ear(outline, corner, remaining):
    a, b, c = outline[list(corner)]
    others = outline[[index for index in remaining if index not in corner]]
    sides = [_cross(end - start, others - start) > -1e-12 for start, end in ((a, b), (b, c), (c, a))]
    return _cross(b - a, c - b) > -1e-12 and not np.all(sides, axis=0).any()
