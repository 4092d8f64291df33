"""A small rasteriser for portraits, icons and previews. It draws opaque, one-sided triangles."""

from dataclasses import dataclass

import numpy as np

from .rotation import normalized

_NEAR = 0.05


@dataclass(frozen=True)
class Camera:
    eye: tuple
    target: tuple
    field_of_view: float = 30  # vertical, degrees

    def axes(self):
        """Rows: right, up, forward."""
        forward = normalized(np.subtract(self.target, self.eye))
        right = normalized(np.cross((0, 1, 0), forward))
        return np.array([right, np.cross(forward, right), forward])


@dataclass(frozen=True)
class Lighting:
    """Directions point towards the light, in the camera's axes."""
    key_direction: tuple = (-0.4, 0.5, -0.8)
    key: tuple = (0.42, 0.39, 0.32)
    ambient: tuple = (0.7, 0.69, 0.74)
    rim_direction: tuple = (0.85, 0.35, 0.4)
    rim: tuple = (0.2, 0.24, 0.3)
    gloss: float = 0.07

    def lit(self, colors, normals):
        def facing(direction):
            return np.maximum(normals @ normalized(direction).astype(np.float32), 0)[:, None]

        halfway = normalized(self.key_direction) + (0, 0, -1)
        diffuse = np.float32(self.ambient) + np.float32(self.key) * facing(self.key_direction)
        return (colors * diffuse + np.float32(self.rim) * facing(self.rim_direction) ** 3
                + self.gloss * facing(halfway) ** 24)


def render(mesh, camera, size, lighting=Lighting(), samples=2):
    """A (height, width, 4) picture with premultiplied alpha; `size` is (width, height)."""
    width, height = size[0] * samples, size[1] * samples
    axes = camera.axes()
    mesh = mesh.moved(*np.negative(camera.eye)).transformed(axes).clipped(lambda x, y, z: z - _NEAR)
    nearness = 1 / mesh.positions[:, 2:]
    focal = height / 2 / np.tan(np.radians(camera.field_of_view) / 2)
    screen = mesh.positions[:, :2] * nearness * (focal, -focal) + (width / 2, height / 2)
    facing = (mesh.face_normals() * mesh.positions[mesh.triangles[:, 0]]).sum(axis=1) < -1e-12
    corners = screen[mesh.triangles[facing]]
    # Divided by depth, every attribute is a plane over the screen.
    attributes = np.c_[nearness, mesh.colors[:, :3] * nearness, mesh.normals * nearness]
    planes = np.linalg.solve(np.dstack([corners, np.ones(corners.shape[:2])]),
                             attributes[mesh.triangles[facing]])
    owner, x, y = _visible(planes[:, :, 0], *_fragments(corners, width, height), width, height)
    values = np.einsum("pi,pij->pj", np.c_[x + 0.5, y + 0.5, np.ones(len(x))].astype(np.float32),
                       planes.astype(np.float32)[owner])
    normals = values[:, 4:] / np.sqrt(np.einsum("pi,pi->p", values[:, 4:], values[:, 4:]))[:, None]
    picture = np.zeros((height, width, 4), np.float32)
    picture[y, x, :3] = np.clip(lighting.lit(values[:, 1:4] / values[:, :1], normals), 0, 1)
    picture[y, x, 3] = 1
    offsets = range(samples)
    return sum(picture[i::samples, j::samples] for i in offsets for j in offsets) / samples ** 2


def _covered(low, high, limit):
    """For each interval, the pixels whose centres it holds: (interval index, pixel)."""
    first, end = (np.clip(np.ceil(edge - 0.5), 0, limit).astype(int) for edge in (low, high))
    counts = np.maximum(end - first, 0)
    interval = np.repeat(np.arange(len(counts)), counts)
    return interval, np.arange(len(interval)) + (first + counts - np.cumsum(counts))[interval]


def _fragments(corners, width, height):
    """Triangle, x and y of every covered pixel."""
    corners = np.take_along_axis(corners, np.argsort(corners[:, :, 1])[:, :, None], axis=1)
    triangle, y = _covered(corners[:, 0, 1], corners[:, 2, 1], height)
    top, middle, bottom = corners[triangle].transpose(1, 0, 2)

    def crossing(start, end):
        share = (y + 0.5 - start[:, 1]) / np.maximum(end[:, 1] - start[:, 1], 1e-12)
        return start[:, 0] + share * (end[:, 0] - start[:, 0])

    long_side = crossing(top, bottom)
    short_side = np.where(y + 0.5 < middle[:, 1], crossing(top, middle), crossing(middle, bottom))
    row, x = _covered(np.minimum(long_side, short_side), np.maximum(long_side, short_side), width)
    return triangle[row], x, y[row]


def _visible(nearness_planes, triangle, x, y, width, height):
    """The nearest fragment of each pixel."""
    a, b, c = nearness_planes.T
    nearness = a[triangle] * (x + 0.5) + b[triangle] * (y + 0.5) + c[triangle]
    pixel = y * width + x
    best, owner = np.zeros(width * height), np.full(width * height, -1)
    while len(pixel):
        best[pixel], owner[pixel] = nearness, triangle
        nearer = nearness > best[pixel]
        pixel, nearness, triangle = pixel[nearer], nearness[nearer], triangle[nearer]
    drawn = np.flatnonzero(owner >= 0)
    return owner[drawn], drawn % width, drawn // width


def coverage(corners, width, height):
    """A (height, width) mask of the pixels under (n, 3, 2) triangle corners, given in pixels."""
    mask = np.zeros((height, width), bool)
    _, x, y = _fragments(corners, width, height)
    mask[y, x] = True
    return mask
