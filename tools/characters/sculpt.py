"""Modelling helpers. `detail` is 1 for the game's meshes and higher for pictures of them."""

from dataclasses import replace

import numpy as np

from modelkit import Mesh, merge, shapes
from modelkit.rotation import normalized


def cloth(mesh, color):
    """Coloured, and proof against the skin or hair tint."""
    return mesh.colored(color, alpha=0)


def printed(mesh, color, *fields):
    """Cloth of another colour wherever all the fields are positive."""
    return mesh.painted(color, *fields, alpha=0)


def above(height):
    return lambda x, y, z: y - height


def below(height):
    return lambda x, y, z: height - y


def spline(rows, detail):
    """A Catmull-Rom curve through the rows, with `detail` steps from each to the next."""
    rows = np.asarray(rows, float)
    padded = np.r_[[2 * rows[0] - rows[1]], rows, [2 * rows[-1] - rows[-2]]]
    before, start, end, after = (padded[i:i + len(rows) - 1, None] for i in range(4))
    t = (np.arange(detail) / detail)[:, None]
    curve = (start + t * (end - before) / 2 + t ** 2 * (before - 2.5 * start + 2 * end - after / 2)
             + t ** 3 * (1.5 * (start - end) + (after - before) / 2))
    return np.r_[curve.reshape(-1, rows.shape[1]), rows[-1:]]


def loft(rows, segments, detail):
    """A skin over level ovals (y, half width, half depth, z of the centre), bottom to top."""
    y, width, depth, z = spline(rows, detail).T[:, :, None]
    angle = np.linspace(0, 2 * np.pi, segments * detail, endpoint=False)
    columns = np.broadcast_arrays(width * np.sin(angle), y, z + depth * np.cos(angle))
    return shapes.grid(np.stack(columns, axis=-1), closed=True)


def turned(profile, segments, detail):
    """A lathe of (radius, y) points that rounds off with detail."""
    return shapes.lathe(spline(profile, detail), segments * detail)


def blob(radii, detail, segments=6, rings=4):
    return shapes.ellipsoid(radii, segments * detail, rings * detail)


def strand(points, detail, segments=5):
    """A tube through (x, y, z, radius) points; a radius of 0 closes an end."""
    curve = spline(points, detail)
    return shapes.tube(curve[:, :3], curve[:, 3], segments * detail, capped=False)


def patch(outline):
    """A flat fan round the outline's middle, which keeps it above a curved surface."""
    outline = np.asarray(outline, float)
    rim = np.arange(len(outline))
    points = np.r_[outline, [outline.mean(axis=0)]]
    fan = Mesh.of(np.c_[points, np.zeros(len(points))],
                  np.c_[rim, np.roll(rim, -1), np.full(len(rim), len(rim))])
    return fan if fan.face_normals()[:, 2].sum() > 0 else fan.inside_out()


def oval(x, y, radius_x, radius_y, corners):
    return patch(shapes.oval_outline(radius_x, radius_y, corners) + (x, y))


def stroke(points, detail):
    """A flat line through (x, y, half width) points."""
    curve = spline(points, detail)
    across = normalized(np.gradient(curve[:, :2], axis=0))[:, ::-1] * (-1, 1) * curve[:, 2:]
    flat = np.zeros(len(curve))
    return shapes.grid([np.c_[curve[:, :2] - across, flat], np.c_[curve[:, :2] + across, flat]])


def laid_on(decal, depth, lift):
    """A flat decal draped `lift` in front of the surface z = depth(x, y), and shaded like it."""
    x, y, _ = decal.positions.T
    step = 0.01
    slopes = np.c_[depth(x - step, y) - depth(x + step, y), depth(x, y - step) - depth(x, y + step)]
    return replace(decal, positions=np.c_[x, y, depth(x, y) + lift],
                   normals=normalized(np.c_[slopes, np.full(len(x), 2 * step)]))


def pair(mesh):
    return merge(mesh, mesh.mirrored())
