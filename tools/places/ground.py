"""The ground round the pitch, and the land beyond."""

import numpy as np

from modelkit import Mesh, merge, shade, shapes

from .blocks import patch, turned
from .measures import OUTER_X, OUTER_Z

_CELL_X, _CELL_Z = OUTER_X / 10, OUTER_Z / 6  # the pitch's hole is a whole number of cells
_COLUMNS = 20  # to each side of the centre
_NEAR_ROWS, _FAR_ROWS = 8, 10
_HORIZON = 90


def _cells():
    """Column and row of every cell, and its rings of distance from the pitch."""
    for column in range(-_COLUMNS, _COLUMNS):
        for row in range(-_NEAR_ROWS, _FAR_ROWS):
            distance = int(max(abs(column + 0.5) - 9.5, abs(row + 0.5) - 5.5))
            if distance > 0:
                yield column, row, distance


def _surroundings(color, far_color):
    x, near, far = _COLUMNS * _CELL_X, -_NEAR_ROWS * _CELL_Z, _FAR_ROWS * _CELL_Z
    areas = [(-_HORIZON, _HORIZON, far, 18), (-_HORIZON, _HORIZON, 18, _HORIZON), (-_HORIZON, _HORIZON, -30, near),
             (-_HORIZON, -x, near, far), (x, _HORIZON, near, far)]
    return merge(patch([(x0, z0), (x1, z0), (x1, z1), (x0, z1)], far_color if z0 >= far else color)
                 for x0, x1, z0, z1 in areas)


def paving(color_of, beyond):
    """Tiles coloured by `color_of(column, row, distance)`, each a little different and lighter at one corner."""
    random = np.random.default_rng(1)
    cells = list(_cells())
    corners = [((column + i) * _CELL_X, 0, (row + j) * _CELL_Z)
               for column, row, _ in cells for i, j in ((0, 0), (0, 1), (1, 1), (1, 0))]
    colors = [shade(color_of(*cell), tone * corner) for cell, tone in zip(cells, random.uniform(0.97, 1.03, len(cells)))
              for corner in (1, 1.035, 1, 0.955)]
    tiles = Mesh.of(corners, np.arange(0, len(corners), 4)[:, None] + (0, 1, 2, 0, 2, 3)).colored(np.array(colors))
    return merge(tiles, _surroundings(color_of(_COLUMNS, 0, _COLUMNS), beyond))


def drifted(mesh, color, darker):
    """In one colour, with soft drifts of another."""
    return mesh.colored(color).blended(
        darker, lambda x, y, z: 0.35 + 0.35 * np.sin(0.7 * x + 1.3 * z) + 0.3 * np.sin(1.7 * x - 0.9 * z + np.sin(x)))


def sand(color, darker):
    return drifted(paving(lambda *cell: color, color), color, darker)


def scattered(random, count, margin=0.5):
    """(x, z) points on the visible ground, clear of the pitch and its goals."""
    points = random.uniform((-20, -10), (20, 9), (6 * count, 2))
    x, z = np.abs(points).T
    return points[((x > OUTER_X + margin) | (z > OUTER_Z + margin)) & ((x > 13.2) | (z > 2.6))][:count]


def mesa(radius, height, seed, colors=("#C9633F", "#DD7F4B", "#B9553D", "#E39356")):
    """A table mountain in layers of rock."""
    profile = [(1.55, 0), (1.08, 0.36), (1, 0.6), (0.97, 0.68), (0.92, 0.94), (0.84, 1), (0, 1)]
    layers = merge(turned(np.multiply(pair, (radius, height)), colors[index % len(colors)], 11)
                   for index, pair in enumerate(zip(profile, profile[1:])))

    def weathered(x, y, z):
        swell = 1 + 0.16 * np.sin(3 * np.arctan2(x, z) + seed) + 0.09 * np.sin(7 * np.arctan2(x, z) + 2 * seed)
        return x * swell, y, z * swell * 0.6

    return layers.warped(weathered).flat()


def peak(radius, height, foot, top):
    profile = np.multiply([(1.3, 0), (0.8, 0.35), (0.55, 0.75), (0.3, 0.95), (0, 1)], (radius, height))
    return shapes.lathe(profile, 8).gradient(foot, top)
