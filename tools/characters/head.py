"""The skull's shape, which faces and hair are fitted to."""

from dataclasses import replace

import numpy as np

from modelkit import merge, shapes
from modelkit.rotation import normalized

from .sculpt import blob, pair

CENTRE_Y = 1.36
HALF_WIDTH, HALF_HEIGHT, HALF_DEPTH = 0.32, 0.29, 0.295
_BLUSH = (1.0, 0.76, 0.74)
_JAW_LIFT = (1, 0.4, 1)  # flattens downward normals, or a high sun would leave the smile in the dark


def _girth(height):
    """The share of the full width at a height in -1..1: squarer than a ball, full in the cheek."""
    height = np.clip(height, -1, 1)
    return (1 - height ** 2) ** 0.41 * (1 - 0.06 * height)


def surface(azimuth, elevation, swell=0.0):
    """Points `swell` outside the skull. Degrees: azimuth 0 is the nose, elevation 90 the crown."""
    azimuth, height = np.radians(azimuth), np.sin(np.radians(elevation))
    girth = _girth(height)
    return np.stack(np.broadcast_arrays((HALF_WIDTH + swell) * girth * np.sin(azimuth),
                                        CENTRE_Y + (HALF_HEIGHT + swell) * height,
                                        (HALF_DEPTH + swell) * girth * np.cos(azimuth)), axis=-1)


def face_depth(x, y):
    girth = _girth((y - CENTRE_Y) / HALF_HEIGHT)
    return HALF_DEPTH * np.sqrt(np.maximum(girth ** 2 - (x / HALF_WIDTH) ** 2, 0))


def bare_head(detail):
    """Skull, ears and nose, in white for the skin tint."""
    azimuth = np.linspace(0, 360, 20 * detail, endpoint=False)
    elevation = np.linspace(-90, 90, 10 * detail + 1)[:, None]
    skull = shapes.grid(surface(azimuth, elevation), closed=True).blended(_BLUSH, _cheeks)
    skull = replace(skull, normals=normalized(np.maximum(skull.normals, skull.normals * _JAW_LIFT)))
    ear = blob((0.055, 0.034, 0.068), detail, 8, 3).rotated(x=90, y=22).moved(0.328, 1.31, 0.02)
    ear = ear.blended(_BLUSH, lambda x, y, z: (z - 0.02) * 24)
    nose = blob((0.036, 0.027, 0.032), detail, 6, 4).colored((1, 0.88, 0.85)).moved(0, 1.272, 0.296)
    return merge(skull, pair(ear), nose)


def _cheeks(x, y, z):
    return (z > 0) * np.exp(-((np.abs(x) - 0.21) / 0.07) ** 2 - ((y - 1.225) / 0.055) ** 2)
