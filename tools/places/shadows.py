"""The sun's shadows on the ground, as polygons that never overlap and so can be blended.

The casters are flattened into a mask, whose rows are then joined into trapezoids.
"""

import numpy as np

from modelkit import Mesh
from modelkit.raster import coverage

from .measures import TO_SUN

_PIXEL = 0.02
_TOLERANCE = 1.5  # pixels by which a trapezoid's side may miss the mask


class _Trapezoid:
    """Grows row by row for as long as both of its sides stay straight."""

    def __init__(self, row, run):
        self._first_row, self._first, self._rows, self.last = row, np.array(run, float), 1, run
        self._slopes = [(-np.inf, np.inf)] * 2

    def extend(self, run):
        slopes = [(max(low, (x - start - _TOLERANCE) / self._rows), min(high, (x - start + _TOLERANCE) / self._rows))
                  for x, start, (low, high) in zip(run, self._first, self._slopes)]
        if any(low > high for low, high in slopes):
            return False
        self._slopes, self._rows, self.last = slopes, self._rows + 1, run
        return True

    def corners(self):
        near, far = self._first_row, self._first_row + self._rows
        return [(self._first[0], near), (self.last[0], far), (self.last[1], far), (self._first[1], near)]


def _trapezoids(mask):
    found, growing = [], []
    for row, pixels in enumerate(mask):
        previous, growing = growing, []
        for run in np.flatnonzero(np.diff(pixels, prepend=False, append=False)).reshape(-1, 2).tolist():
            shape = next((s for s in previous if s.last[0] < run[1] and run[0] < s.last[1] and s.extend(run)), None)
            if shape:
                previous.remove(shape)
            else:
                shape = _Trapezoid(row, run)
                found.append(shape)
            growing.append(shape)
    return found


def ground_shadows(casters, low, high):
    """White polygons at y = 0, within the (x, z) corners `low` and `high`."""
    flattened = (casters.positions - np.outer(casters.positions[:, 1], TO_SUN / TO_SUN[1]))[:, ::2]
    sunlit = casters.triangles[casters.face_normals() @ TO_SUN > 0]
    size = (np.subtract(high, low) / _PIXEL).astype(int)
    mask = coverage((flattened[sunlit] - low) / _PIXEL, *size)
    points = np.reshape([shape.corners() for shape in _trapezoids(mask)], (-1, 2)) * _PIXEL + low
    return Mesh.of(np.insert(points, 1, 0, axis=1), np.arange(0, len(points), 4)[:, None] + (0, 1, 2, 0, 2, 3))
