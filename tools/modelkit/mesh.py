"""A triangle mesh with vertex colours and skin weights. Every operation returns a new mesh."""

from dataclasses import dataclass, replace

import numpy as np

from . import rotation
from .color import rgb
from .rotation import normalized


@dataclass(frozen=True)
class Mesh:
    positions: np.ndarray  # (n, 3)
    normals: np.ndarray  # (n, 3)
    colors: np.ndarray  # (n, 4); under a tinted material, alpha 1 takes the tint and 0 does not
    weights: np.ndarray  # (n, bones); no columns unless skinned
    triangles: np.ndarray  # (m, 3); cross(b - a, c - a) points out of the surface

    @staticmethod
    def of(positions, triangles):
        """A white, smooth-shaded mesh. Triangles without area are dropped."""
        positions = np.asarray(positions, float).reshape(-1, 3)
        triangles = np.asarray(triangles, int).reshape(-1, 3)
        count = len(positions)
        mesh = Mesh(positions, np.zeros((count, 3)), np.ones((count, 4)), np.zeros((count, 0)),
                    triangles)
        return mesh._without_slivers().smooth()

    def bounds(self):
        return self.positions.min(axis=0), self.positions.max(axis=0)

    # Placing

    def moved(self, x=0.0, y=0.0, z=0.0):
        return replace(self, positions=self.positions + (x, y, z))

    def rotated(self, x=0.0, y=0.0, z=0.0):
        """About the origin, in degrees: z first, then x, then y."""
        return self.transformed(rotation.to_matrix(rotation.euler(x, y, z)))

    def pointed(self, direction):
        """Turned so that its +y lies along `direction`."""
        return self.transformed(rotation.to_matrix(rotation.between((0, 1, 0), direction)))

    def scaled(self, x, y=None, z=None):
        """By one factor, or by three."""
        return self.transformed(np.diag((x, x, x) if y is None else (x, y, z)))

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def transformed(self, matrix):
        """By a 3x3 matrix, which may mirror."""
        mirrors = np.linalg.det(matrix) < 0
        return replace(self, positions=self.positions @ matrix.T,
                       normals=normalized(self.normals @ np.linalg.inv(matrix)),
                       triangles=self.triangles[:, ::-1] if mirrors else self.triangles)

    def warped(self, warp):
        """Reshaped by `warp(x, y, z) -> (x, y, z)` over arrays, and shaded smooth again."""
        columns = np.broadcast_arrays(*warp(*self.positions.T))
        return replace(self, positions=np.stack(columns, axis=1)).smooth()

    # Shading

    def face_normals(self):
        """One for each triangle, as long as twice its area."""
        a, b, c = self.positions[self.triangles.T]
        return np.cross(b - a, c - a)

    def smooth(self):
        """Normals averaged over all the triangles that meet at a position."""
        _, welded = np.unique(np.round(self.positions, 5) + 0.0, axis=0, return_inverse=True)
        welded = welded.ravel()
        corners = self.positions[self.triangles]
        onward = normalized(np.roll(corners, -1, axis=1) - corners)
        angles = np.arccos(np.clip(-(onward * np.roll(onward, 1, axis=1)).sum(axis=2), -1, 1))
        sums = np.zeros_like(self.positions)
        np.add.at(sums, welded[self.triangles],
                  normalized(self.face_normals())[:, None] * angles[..., None])
        return replace(self, normals=normalized(sums[welded]))

    def flat(self):
        faceted = self._picked(self.triangles.ravel(), np.arange(self.triangles.size))
        return replace(faceted, normals=np.repeat(normalized(self.face_normals()), 3, axis=0))

    def inside_out(self):
        return replace(self, normals=-self.normals, triangles=self.triangles[:, ::-1])

    def two_sided(self):
        return merge(self, self.inside_out())

    # Colouring

    def colored(self, color, alpha=1.0):
        """In one colour, or in an (n, 3) array of them."""
        colors = np.full((len(self.positions), 4), float(alpha))
        colors[:, :3] = rgb(color)
        return replace(self, colors=colors)

    def blended(self, color, amount):
        """Faded towards `color` by `amount(x, y, z)`, clamped to 0..1 at each vertex."""
        share = np.clip(amount(*self.positions.T), 0, 1)[:, None]
        colors = self.colors.copy()
        colors[:, :3] += (rgb(color) - colors[:, :3]) * share
        return replace(self, colors=colors)

    def gradient(self, bottom, top):
        low, high = (corner[1] for corner in self.bounds())
        return self.colored(bottom).blended(top, lambda x, y, z: (y - low) / (high - low))

    def painted(self, color, *fields, alpha=1.0):
        """Painted with a crisp edge wherever every `field(x, y, z)` is positive."""
        inside, rest = self, []
        for field in fields:
            inside, outside = inside.split(field)
            rest.append(outside)
        return merge(*rest, inside.colored(color, alpha))

    # Cutting

    def clipped(self, field):
        """The part where `field(x, y, z)` is positive."""
        return self.split(field)[0]

    def split(self, field):
        """The parts where `field(x, y, z)`, taken as linear along edges, is positive and not."""
        values = field(*self.positions.T)
        positive = values[self.triangles] > 0
        count = positive.sum(axis=1)
        crossed = (count == 1) | (count == 2)
        tip_positive = count[crossed] == 1
        tip = np.argmax(positive[crossed] == tip_positive[:, None], axis=1)
        a, b, c = np.take_along_axis(self.triangles[crossed], (tip[:, None] + (0, 1, 2)) % 3, 1).T
        grown = self._with_crossings(np.r_[a, a], np.r_[b, c], values)
        ab, ac = len(values) + np.arange(2 * len(a)).reshape(2, -1)
        pieces = np.r_[self.triangles[~crossed], np.c_[a, ab, ac], np.c_[ab, b, c], np.c_[ab, c, ac]]
        side = np.r_[count[~crossed] == 3, tip_positive, ~tip_positive, ~tip_positive]
        return tuple(replace(grown, triangles=pieces[s])._without_slivers() for s in (side, ~side))

    def compacted(self):
        """Without the vertices that no triangle uses."""
        return self._picked(*np.unique(self.triangles, return_inverse=True))

    def _with_crossings(self, starts, ends, values):
        share = (values[starts] / (values[starts] - values[ends]))[:, None]

        def grown(rows):
            return np.r_[rows, rows[starts] * (1 - share) + rows[ends] * share]

        return Mesh(grown(self.positions), normalized(grown(self.normals)), grown(self.colors),
                    grown(self.weights), self.triangles)

    def _without_slivers(self):
        kept = self.triangles[np.linalg.norm(self.face_normals(), axis=1) > 1e-10]
        return self._picked(*np.unique(kept, return_inverse=True))

    def _picked(self, vertices, triangles):
        return Mesh(self.positions[vertices], self.normals[vertices], self.colors[vertices],
                    self.weights[vertices], triangles.reshape(-1, 3))

    # Skinning

    def weighted(self, weights):
        """With one row of bone weights for all vertices, or a row for each."""
        shape = (len(self.positions), np.shape(weights)[-1])
        return replace(self, weights=np.broadcast_to(weights, shape))

    def posed(self, skin_matrices):
        """Deformed by a (bones, 4, 4) array, as the renderer would."""
        blend = np.einsum("vb,bij->vij", self.weights, skin_matrices)
        linear = blend[:, :3, :3]
        return replace(self,
                       positions=np.einsum("vij,vj->vi", linear, self.positions) + blend[:, :3, 3],
                       normals=normalized(np.einsum("vij,vj->vi", linear, self.normals)))


def merge(*meshes):
    """One mesh of many; arguments may be meshes or sequences of them."""
    parts = [part for item in meshes for part in ([item] if isinstance(item, Mesh) else item)]
    starts = np.cumsum([0] + [len(part.positions) for part in parts])
    return Mesh(np.concatenate([part.positions for part in parts]),
                np.concatenate([part.normals for part in parts]),
                np.concatenate([part.colors for part in parts]),
                np.concatenate([part.weights for part in parts]),
                np.concatenate([part.triangles + start for part, start in zip(parts, starts)]))
