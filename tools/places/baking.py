"""Bakes sun, sky and lamp light into vertex colours, so that scenery needs no lighting when drawn."""

from dataclasses import dataclass, replace

import numpy as np

from modelkit import rgb
from modelkit.rotation import normalized

from .measures import TO_SUN

_VOXEL = 0.12
_LOW, _HIGH = np.array((-27, -0.6, -13)), np.array((27, 9, 20))  # nothing outside it casts shade
_LIFT = 0.22  # rays start this far off the surface, clear of its own voxels
_AMBIENT_REACH, _SUN_REACH = 1.3, 6
_AMBIENT_RAYS = normalized([np.subtract(corner, 1) for corner in np.ndindex(3, 3, 3) if corner != (1, 1, 1)])
_SUN_RAYS = normalized(TO_SUN + 0.13 * np.r_[np.eye(3), -np.eye(3)])


@dataclass(frozen=True)
class Light:
    sun: tuple
    sky: tuple  # ambient from above
    bounce: tuple  # ambient from below
    haze: str  # the horizon's colour, which distant things fade into
    shadow: str
    shadow_opacity: float = 0.34


@dataclass(frozen=True)
class Lamp:
    position: tuple
    reach: float = 3.2
    color: tuple = (0.62, 0.34, 0.08)


class Occluders:
    """The surfaces of a mesh and the ground, as voxels that rays can be marched through."""

    def __init__(self, mesh):
        self._filled = np.zeros(np.ceil((_HIGH - _LOW) / _VOXEL).astype(int), bool)
        areas = np.linalg.norm(mesh.face_normals(), axis=1) / 2
        owners = np.repeat(np.arange(len(areas)), np.ceil(3 * areas / _VOXEL ** 2).astype(int))
        weights = np.random.default_rng(0).dirichlet((1, 1, 1), len(owners))
        self._filled[self._cells(np.einsum("pc,pcj->pj", weights, mesh.positions[mesh.triangles[owners]]))] = True
        self._filled[:, :int(-_LOW[1] / _VOXEL)] = True
        self._filled[[0, -1]] = self._filled[:, -1] = self._filled[:, :, [0, -1]] = False

    def _cells(self, points):
        cells = ((points - _LOW) / _VOXEL).astype(int)
        return tuple(np.moveaxis(np.clip(cells, 0, np.subtract(self._filled.shape, 1)), -1, 0))

    def openness(self, mesh, rays, reach):
        """For each vertex, the share of the rays in front of it that meet nothing."""
        origins = mesh.positions + mesh.normals * _LIFT
        origins[:, 1] = np.maximum(origins[:, 1], _LIFT)  # and clear of the ground
        steps = np.arange(_VOXEL, reach, _VOXEL)[:, None]
        weights = np.maximum(mesh.normals @ rays.T, 0)
        blocked = np.zeros_like(weights)
        for index, ray in enumerate(rays):
            facing = weights[:, index] > 0
            blocked[facing, index] = self._filled[self._cells(origins[facing, None] + steps * ray)].any(axis=1)
        return 1 - (weights * blocked).sum(axis=1) / np.maximum(weights.sum(axis=1), 1e-6)


def _lamplight(mesh, lamps):
    total = np.zeros_like(mesh.positions)
    for lamp in lamps:
        offset = lamp.position - mesh.positions
        falloff = np.maximum(1 - np.linalg.norm(offset, axis=1) / lamp.reach, 0) ** 1.5
        facing = 0.6 + 0.4 * (normalized(offset) * mesh.normals).sum(axis=1)
        total += np.outer(falloff * facing, lamp.color)
    return total


def baked(mesh, light, occluders, lamps=(), sun_shadows=True):
    upward = mesh.normals[:, 1:2] / 2 + 0.5
    ambient = np.multiply(light.sky, upward) + np.multiply(light.bounce, 1 - upward)
    ambient *= 0.58 + 0.42 * occluders.openness(mesh, _AMBIENT_RAYS, _AMBIENT_REACH)[:, None]
    sun = np.clip(mesh.normals @ TO_SUN * 1.25 + 0.1, 0, 1)
    if sun_shadows:
        sun *= 0.25 + 0.75 * occluders.openness(mesh, _SUN_RAYS, _SUN_REACH)
    total = ambient + np.outer(sun, light.sun) + _lamplight(mesh, lamps)
    lit = mesh.colored(np.clip(mesh.colors[:, :3] * total, 0, 1))
    return lit.blended(rgb(light.haze), lambda x, y, z: np.minimum((z - 16) / 90, 0.8))


def seen_from(mesh, eyes):
    """Without the triangles that face away from, or lie behind, every one of these eyes looking along +z."""
    corners = mesh.positions[mesh.triangles[:, 0]]
    normals = mesh.face_normals()
    seen = np.any([(((eye - corners) * normals).sum(axis=1) > 0) & (corners[:, 2] > eye[2]) for eye in eyes], axis=0)
    return replace(mesh, triangles=mesh.triangles[seen]).compacted()
