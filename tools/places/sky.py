"""Painted skies. Each place brings its own, since the cameras belong to scenes that all the places share."""

import numpy as np

from modelkit import merge, rgb, shapes

from .blocks import decal
from .measures import CREAM

_RADIUS = 95
_CLOUD_Z = 66
_PUFFS = ((-0.55, 0.13, 0.45), (-0.1, 0.26, 0.42), (0.3, 0.17, 0.4), (0.68, 0.08, 0.4))  # x, height, half width
DAYLIGHT = {-2: "#E6F6FA", 8: "#C4ECFA", 24: "#58B4F5", 70: "#3D8BE8"}


def backdrop(colors, heights=None, bearings=(110, 60, 20, -20, -60, -110)):
    """A wall round the horizon. `colors` maps heights to colours; finer `heights` and `bearings` add vertices."""
    wall = shapes.grid([[(_RADIUS * np.sin(angle), y, _RADIUS * np.cos(angle)) for angle in np.radians(bearings)]
                        for y in (colors if heights is None else heights)])
    channels = np.array([rgb(color) for color in colors.values()]).T
    return wall.colored(np.stack([np.interp(wall.positions[:, 1], list(colors), c) for c in channels], axis=1))


def cloud(width, bottom, top, steps=8):
    angle = np.linspace(0, np.pi, steps + 1)
    puffs = merge(decal(np.c_[x + half * np.cos(angle), height * np.sin(angle)], CREAM) for x, height, half in _PUFFS)
    return puffs.scaled(width / 2).gradient(bottom, top)


def fair_weather(colors=DAYLIGHT, underside="#E2F0FF"):
    clouds = [cloud(width, underside, "#FFFFFF", 6).moved(x, y, _CLOUD_Z)
              for width, x, y in ((15, -21, 16), (12, 24, 17))]
    return merge(clouds, backdrop(colors))
